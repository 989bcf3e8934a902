#pragma once
#include <QTranslator>

namespace vix {

// Qt's own texts in Czech: the standard dialogs (colour dialog, standard
// buttons) and the command-line parser's words, from Qt's qtbase_cs
// catalogue (Debian: qt6-translations-l10n). Installed in the application
// object for as long as this lives, which must be made first; without the
// catalogue Qt's texts stay English.
class QtCzechTranslation {
 public:
  QtCzechTranslation();
  ~QtCzechTranslation();
  QtCzechTranslation(const QtCzechTranslation&) = delete;
  QtCzechTranslation& operator=(const QtCzechTranslation&) = delete;

  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace vix

/*
 * Installs Qt's qtbase_cs catalogue from Qt's translation directory; loaded_ is true only when
 * both loading and installing succeed, so the destructor removes only an installed translator.
 */
#include "frontends/qt/qt_czech_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vix {

QtCzechTranslation::QtCzechTranslation() {
  loaded_ = translator_.load(QStringLiteral("qtbase_cs"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(&translator_);
}

QtCzechTranslation::~QtCzechTranslation() {
  if (loaded_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace vix

#include "app/main_window.h"
#include "authoring/font_command.h"
#include "authoring/javascript_commands.h"
#include "authoring/picture_command.h"
#include "authoring/reference_command.h"
#include "dialogs/image_url.h"
#include "editor/codepage.h"
#include "platform/command_ids.h"

namespace vix {

// The picture file dialog has shown the picture's header (and any message
// about it) already, so it is read again without one.
ImageUrlChooser MainWindow::PictureChooser(DocumentWindow& doc) {
  return [this, &doc] {
    const ImageUrlBase base = {[&doc] { return doc.FileName(); },
                               [this, &doc] { files_.SaveAs(doc); }};
    const std::string url = ChooseImageUrl(platform_, base, config_.last_image_path);
    if (!url.empty())
      last_picture_size_.Remember(ReadImageInfoSilently(platform_, config_.last_image_path));
    return Utf8ToCp1250WithReferences(url);
  };
}

// The reference, the clickable map and the JavaScript snippets (one of them
// a link) pass through the hub, so the repeat opens their dialogs again; the
// picture and the font answer to the main window and are never repeated.
void MainWindow::BuildLinkCommands() {
  const auto picture = [this](PictureKind kind) {
    DocumentWindow* doc = documents_.ActiveWindow();
    if (!doc) return;
    const ImagePicture source = {PictureChooser(*doc), [this] {
                                   return std::pair<int, int>(last_picture_size_.width,
                                                              last_picture_size_.height);
                                 }};
    InsertPicture(doc, platform_, source, kind);
  };
  main_commands_.emplace(cmd::kImage, [picture] { picture(PictureKind::kPicture); });
  main_commands_.emplace(
      cmd::kFont, [this] { InsertFont(documents_.ActiveWindow(), platform_, color_picker_); });
  const HubCommand commands[] = {
      {cmd::kLink, cmd::kLink,
       [this](CommandHub&, CommandId) {
         InsertReference(documents_.ActiveWindow(), platform_, config_.url_history);
       }},
      {cmd::kImageMap, cmd::kImageMap,
       [picture](CommandHub&, CommandId) { picture(PictureKind::kClickableMap); }},
  };
  hub_.Register(commands);
  hub_.Register(JavaScriptCommands([this] { return ActiveView(); }, config_.url_history));
}

}  // namespace vix

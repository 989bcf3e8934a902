#pragma once
#include "app/configuration_data.h"

namespace vix {

// Field lists of the records kept in the configuration file, in file order.
// `Io` is ConfigFieldWriter or ConfigFieldReader, so each list serves both
// directions and the two can never drift apart.

// 26 bytes: the window-attribute record of the platform the file format
// comes from; its caption, creation parameter and menu mean nothing here.
template <class Io>
void MainWindowFields(Io& io, MainWindowAttributes& a) {
  io.Zeros(4);
  io.Long(a.style);
  io.Long(a.ext_style);
  io.Word(a.x);
  io.Word(a.y);
  io.Word(a.width);
  io.Word(a.height);
  io.Zeros(4 + 2);
}

// 191 bytes.
template <class Io>
void StructureFields(Io& io, StructureParams& s) {
  io.Text(s.title, kStructureTitleField);
  io.Long(s.base_font_size);
  for (Rgb& color : s.colors) io.Long(color);
  for (std::string& text : s.color_texts) io.Text(text, kColorTextField);
  // A picture URL longer than its field is left out rather than cut.
  io.Path(s.background_picture, kStructurePictureField);
}

// 8 bytes: the four switches; the browser path has a place of its own.
template <class Io>
void OptionFields(Io& io, AppSettings& s) {
  io.Word(s.backup_files);
  io.Word(s.reopen_windows);
  io.Word(s.wrap_text);
  io.Word(s.colour_tags);
}

// 24 bytes.
template <class Io>
void TagColorFields(Io& io, TagColors& c) {
  for (Rgb* color : {&c.text, &c.tags, &c.strings, &c.numbers, &c.comment, &c.block})
    io.Long(*color);
}

// 124 bytes.
template <class Io>
void FileSearchFields(Io& io, FileSearchParams& p) {
  io.Path(p.start_directory, kFileSearchDirectoryField);
  io.Text(p.file_spec, kFileSearchSpecField);
  io.Text(p.text, kFileSearchTextField);
}

// 86 bytes.
template <class Io>
void DesktopEntryFields(Io& io, DesktopEntry& e) {
  io.Path(e.file_name, kDesktopNameField);
  io.Word(e.sel_start);
  io.Word(e.sel_end);
  io.Word(e.top_line);
}

// Everything between the header and the desktop count (offsets 37–4279).
template <class Io>
void ConfigurationFields(Io& io, MainWindowAttributes& window, ConfigurationData& d) {
  MainWindowFields(io, window);
  io.Byte(d.keyboard.zy_swap);
  io.Byte(d.keyboard.czech_keyboard);
  io.Word(d.tip_number);
  StructureFields(io, d.structure);
  OptionFields(io, d.settings);
  TagColorFields(io, d.tag_colors);
  io.Path(d.last_image_path, kPathField);
  for (std::string& name : d.recent_files) io.Path(name, kPathField);
  io.Path(d.settings.browser_path, kPathField);
  io.Prefix(d.search_text, kSearchTextKept);
  for (Rgb& color : d.custom_colors) io.Long(color);
  io.Path(d.working_directory, kPathField);
  for (std::string& url : d.url_history.entries) io.Text(url, kUrlField);
  FileSearchFields(io, d.file_search);
}

}  // namespace vix

#pragma once
#include <string>
#include <string_view>

namespace vix {

// Where the desktop keeps its per-user file associations.
struct AssociationPaths {
  std::string applications_directory;  // holds the desktop entries
  std::string mimeapps_file;           // the default applications list
};

// From XDG_DATA_HOME and XDG_CONFIG_HOME, or their defaults under HOME.
AssociationPaths UserAssociationPaths();

// Writes the desktop's counterpart of one value of the .htm association.
// The class stands for the program's own desktop entry, vix.desktop: the
// entry the package installs, with Exec and Icon pointing at PROGRAM unless
// PROGRAM is the installed one (the `vix` found on PATH).
//   ".htm" = CLASS                     writes the entry for the running
//                                      program and makes it the default
//                                      for text/html;
//   "CLASS\DefaultIcon" = PROGRAM,N    the entry's icon: PROGRAM's icon file;
//   "CLASS\shell\open\command" = PROGRAM %1   the entry's Exec line.
// Other lines of the default applications list are kept. False for another
// key or when a file cannot be written.
bool WriteAssociation(const AssociationPaths& paths, std::string_view key, std::string_view value);

}  // namespace vix

#pragma once
#include <functional>
#include <string>
#include <vector>

class QMimeData;
class QWidget;

namespace vix {

// The local files a drag carries (the file: URLs of its text/uri-list), as
// native paths in the order given; nothing for any other drag.
std::vector<std::string> DroppedFiles(const QMimeData& data);

using FilesDropped = std::function<void(const std::vector<std::string>&)>;

// Lets `target` take drops of files: a drag that carries local files is
// accepted, and the drop hands them to `dropped`. Other drags are refused.
void AcceptFileDrops(QWidget& target, FilesDropped dropped);

}  // namespace vix

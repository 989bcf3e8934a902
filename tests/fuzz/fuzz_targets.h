#pragma once
#include <string_view>

namespace vix::fuzz {

// The bodies of the fuzz targets. libFuzzer drives them with generated
// inputs; the ordinary tests run them on the inputs kept under
// tests/fuzz/regressions/<target>/. Each returns normally or aborts.

// Decodes a configuration file; a file that decodes is encoded and decoded
// again and must give the same settings.
void FuzzConfiguration(std::string_view bytes);
// Loads a document file; the text must keep the model's contracts, and
// after a few saves, saving and loading again must give the same text.
void FuzzDocumentLoad(std::string_view bytes);
// Parses a batch script; a script error is an answer, anything else a fault.
void FuzzScript(std::string_view script);
// Reads the bytes as a GIF and as a JPEG header: each walk must read only
// forward, the JPEG walk only within its first 10,000 bytes, and what it
// finds must make an information line.
void FuzzImageHeader(std::string_view bytes);
// Reads the bytes as a user tag file: every entry must keep the file
// format's limits, and inserting each into a document must keep the
// document's contracts.
void FuzzUserTags(std::string_view bytes);
// Splits the bytes into a table and a memo file (the first two bytes give
// the table's length; no bytes after it: no memo file), opens them and
// reads every record: no read may go past the end of either file, and
// every value must fit its field or the memo file.
void FuzzDbf(std::string_view bytes);

}  // namespace vix::fuzz

// XML reading over pugixml, for sprite-sheet descriptions and other small documents: load
// from text or a file with an error result, select nodes by XPath, and read attributes with
// defaults. Numbers in attributes are read invariantly ("7.5" whatever the locale), and a
// malformed number gives the default instead of pugixml's silent 0. Main thread or any one
// thread per document.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Result.h"

namespace platform {

class XmlDocument {
 public:
  static constexpr std::size_t kMaxBytes = 16u << 20;

  /// Parses `text`; the error names `where`, the parser's reason and the byte offset.
  static Result<XmlDocument> FromText(std::string_view text, std::string_view where = "xml text");
  static Result<XmlDocument> FromFile(const std::filesystem::path& path);

  /// The document element (the outermost tag).
  pugi::xml_node root() const { return doc_->document_element(); }
  /// Nodes matching an XPath query, relative to the document ("//SubTexture[@name]"). An
  /// invalid query is logged and matches nothing.
  std::vector<pugi::xml_node> Select(std::string_view xpath) const;
  /// The first match, or an empty node (false in a bool context).
  pugi::xml_node SelectOne(std::string_view xpath) const;

 private:
  XmlDocument() : doc_(std::make_unique<pugi::xml_document>()) {}
  std::unique_ptr<pugi::xml_document> doc_;
};

/// Nodes matching `xpath` relative to `context`; an invalid query is logged and matches nothing.
std::vector<pugi::xml_node> SelectNodes(pugi::xml_node context, std::string_view xpath);

bool HasAttr(pugi::xml_node node, const char* name);
std::string AttrString(pugi::xml_node node, const char* name, std::string_view fallback = {});
/// The attribute as a whole number in int range, else `fallback`.
int AttrInt(pugi::xml_node node, const char* name, int fallback);
/// The attribute as a finite decimal number, else `fallback`.
float AttrFloat(pugi::xml_node node, const char* name, float fallback);
/// "true"/"1" and "false"/"0" (any case for the words), else `fallback`.
bool AttrBool(pugi::xml_node node, const char* name, bool fallback);

}  // namespace platform

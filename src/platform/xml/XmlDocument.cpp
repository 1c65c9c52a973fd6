/*
 * Loads XML into an owned pugixml tree and reads nodes and attributes from it. Both loaders
 * enforce the size limit before parsing and hand out a document only when it has an outermost
 * element. Queries go through the free SelectNodes, and the numeric attribute readers go through
 * the locale-free parsers, so bad queries and bad values end in an empty result or the fallback.
 */
#include "platform/xml/XmlDocument.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/text/Numbers.h"

namespace platform {

Result<XmlDocument> XmlDocument::FromText(std::string_view text, std::string_view where) {
  if (text.size() > kMaxBytes) return Fail(fmt::format("{}: {} bytes is over the limit of {}", where, text.size(), kMaxBytes));
  XmlDocument doc;
  // load_buffer works on its own copy, so `text` need not outlive the call or end in a zero.
  const pugi::xml_parse_result parsed = doc.doc_->load_buffer(text.data(), text.size(), pugi::parse_default);
  if (!parsed) return Fail(fmt::format("{}: {} at byte {}", where, parsed.description(), parsed.offset));
  if (!doc.root()) return Fail(fmt::format("{}: no element", where));
  return doc;
}

Result<XmlDocument> XmlDocument::FromFile(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code form turns a missing or unreadable file into a failed Result instead of an
  // exception.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return Fail(fmt::format("cannot read {}: {}", path.string(), ec.message()));
  if (size > kMaxBytes) return Fail(fmt::format("{}: {} bytes is over the limit of {}", path.string(), size, kMaxBytes));
  XmlDocument doc;
  const pugi::xml_parse_result parsed = doc.doc_->load_file(path.c_str());
  if (!parsed) return Fail(fmt::format("{}: {} at byte {}", path.string(), parsed.description(), parsed.offset));
  if (!doc.root()) return Fail(fmt::format("{}: no element", path.string()));
  return doc;
}

// The nodes are handles into this document's tree and are valid only while it lives. Moving the
// document keeps them valid, since the tree stays at its heap address.
std::vector<pugi::xml_node> XmlDocument::Select(std::string_view xpath) const { return SelectNodes(*doc_, xpath); }

pugi::xml_node XmlDocument::SelectOne(std::string_view xpath) const {
  auto nodes = Select(xpath);
  return nodes.empty() ? pugi::xml_node() : nodes.front();
}

std::vector<pugi::xml_node> SelectNodes(pugi::xml_node context, std::string_view xpath) {
  std::vector<pugi::xml_node> out;
  try {
    // The query needs a zero-terminated string, which a view does not promise. It is compiled in
    // the constructor, so the temporary may go afterwards.
    const pugi::xpath_query query(std::string(xpath).c_str());
    // An XPath hit can also be an attribute, whose node() is empty; "//a/@name" therefore yields
    // nothing here.
    for (const auto& hit : query.evaluate_node_set(context))
      if (hit.node()) out.push_back(hit.node());
  } catch (const pugi::xpath_exception& e) {
    engine::Log().error("bad XPath query '{}': {}", xpath, e.what());
    // An expression that does not give a node set, such as "count(//a)", also throws and ends up
    // here.
    out.clear();
  }
  return out;
}

bool HasAttr(pugi::xml_node node, const char* name) { return static_cast<bool>(node.attribute(name)); }

std::string AttrString(pugi::xml_node node, const char* name, std::string_view fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  // An attribute that is present but empty gives an empty string; the fallback stands only for a
  // missing one.
  return a ? std::string(a.value()) : std::string(fallback);
}

int AttrInt(pugi::xml_node node, const char* name, int fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  return a ? ParseInt(a.value()).value_or(fallback) : fallback;
}

float AttrFloat(pugi::xml_node node, const char* name, float fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  return a ? ParseFloat(a.value()).value_or(fallback) : fallback;
}

bool AttrBool(pugi::xml_node node, const char* name, bool fallback) {
  const pugi::xml_attribute a = node.attribute(name);
  if (!a) return fallback;
  std::string v = a.value();
  // The lambda takes unsigned char because std::tolower is undefined for negative char values.
  // Blanks are not trimmed, so " true" gives the fallback, unlike in the number readers.
  std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (v == "true" || v == "1") return true;
  if (v == "false" || v == "0") return false;
  return fallback;
}

}  // namespace platform

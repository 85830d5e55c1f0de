// Prints the suite's table of programs as JSON for the tests that walk the
// installed programs on a real terminal: each program's kind, titles, data
// file and group menu, the sample of every list program (the same samples
// the list contract tests run headless), and the liabilities menu's keys.
//
// What the user types is given as UTF-8, the code-page-437 bytes turned
// into the glyphs a terminal sends for them; the stored lines as bytes,
// every byte outside printable ASCII escaped as \u00XX (so that a reader
// takes the string's code points back as the bytes).
#include <cstdio>
#include <string>
#include <string_view>

#include "contract/list_samples.h"
#include "menus/liabilities_menu.h"
#include "programs/registry.h"
#include "runtime/cp437.h"

namespace {

std::string Quoted(std::string_view text, bool bytes) {
  std::string out = "\"";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (code < 0x20 || code == 0x7f || (bytes && code > 0x7f)) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", code);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string Bytes(std::string_view text) { return Quoted(text, true); }
std::string Typed(std::string_view text) {
  return Quoted(runtime::Cp437ToUtf8(std::string(text)), false);
}

std::string TypedList(const std::vector<std::string>& values) {
  std::string out = "[";
  for (std::size_t i = 0; i < values.size(); ++i) out += (i ? ", " : "") + Typed(values[i]);
  return out + "]";
}

std::string Number(long value) { return std::to_string(value); }

std::string SampleJson(const contract::ListSample& s) {
  return "{\"first\": " + TypedList(s.first) + ", \"firstLine\": " + Bytes(s.firstLine) +
         ", \"second\": " + TypedList(s.second) + ", \"secondLine\": " + Bytes(s.secondLine) +
         ", \"correctedStop\": " + Number(static_cast<long>(s.correctedStop)) +
         ", \"correctedText\": " + Typed(s.correctedText) +
         ", \"correctedFirstLine\": " + Bytes(s.correctedFirstLine) + "}";
}

std::string ProgramJson(const programs::Program& p) {
  std::string out = "{\"program\": " + Bytes(p.name);
  if (p.menu != nullptr) return out + ", \"kind\": \"menu\"}";
  out += std::string(", \"kind\": ") + (p.layout != nullptr ? "\"list\"" : "\"own\"");
  out += ", \"title\": " + Typed(p.row.CategoryTitle) +
         ", \"titleColumn\": " + Number(p.row.TitleColumn) +
         ", \"menuProgram\": " + Bytes(p.row.MenuProgram) +
         ", \"dataFile\": " + Bytes(p.DataFileName());
  if (p.layout != nullptr) {
    const listform::FormLayout& layout = p.layout();
    long typed = 0;
    for (const listform::Field& field : layout.fields)
      if (field.kind != listform::FieldKind::ComputedField) ++typed;
    out += ", \"formTitle\": " + Typed(layout.titleBand.title) +
           ", \"formTitleColumn\": " + Number(layout.titleBand.titleColumn) +
           ", \"typedFields\": " + Number(typed);
    const contract::ListSample* sample = contract::FindSample(p.name);
    out += ", \"sample\": " + (sample != nullptr ? SampleJson(*sample) : std::string("null"));
  }
  return out + "}";
}

}  // namespace

int main() {
  std::string out = "{\"programs\": [\n";
  const auto& all = programs::Programs();
  for (std::size_t i = 0; i < all.size(); ++i)
    out += "  " + ProgramJson(all[i]) + (i + 1 < all.size() ? ",\n" : "\n");
  out += "], \"groupMenu\": [\n";
  const auto& items = menus::GroupMenuItems();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const menus::GroupMenuEntry& e = items[i];
    out += "  {\"key\": " + Bytes(e.key) + ", \"label\": " + Typed(e.item.key) +
           ", \"row\": " + Number(e.item.row) + ", \"column\": " + Number(e.item.column) +
           ", \"text\": " + Typed(e.item.text) + ", \"program\": " + Bytes(e.program) + "}" +
           (i + 1 < items.size() ? ",\n" : "\n");
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}

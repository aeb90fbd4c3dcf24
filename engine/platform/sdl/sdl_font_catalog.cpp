#include "engine/platform/sdl/sdl_font_catalog.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace engine::sdl {
namespace {

constexpr std::string_view kExtensions[] = {".ttf", ".otf", ".ttc"};

bool IsFontFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::find(std::begin(kExtensions), std::end(kExtensions), ext) != std::end(kExtensions);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

std::optional<CjkRegion> CjkRegionForLanguage(std::string_view language) {
  std::string tag(language);
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) {
    return c == '_' ? '-' : static_cast<char>(std::tolower(c));
  });
  if (tag.rfind("ja", 0) == 0) return CjkRegion::Japanese;
  if (tag.rfind("ko", 0) == 0) return CjkRegion::Korean;
  if (tag.rfind("zh", 0) != 0) return std::nullopt;
  if (Contains(tag, "-hk") || Contains(tag, "-mo")) return CjkRegion::HongKong;
  if (Contains(tag, "hant") || Contains(tag, "-tw")) return CjkRegion::TraditionalChinese;
  return CjkRegion::SimplifiedChinese;
}

SdlFontCatalog::SdlFontCatalog(std::vector<std::filesystem::path> folders)
    : m_folders(std::move(folders)) {}

std::vector<std::filesystem::path> SdlFontCatalog::DefaultFolders() {
  return {Resources::Root() / "Fonts", "/usr/share/fonts"};
}

void SdlFontCatalog::Scan() {
  m_scanned = true;
  for (const std::filesystem::path& folder : m_folders) {
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(
        folder, std::filesystem::directory_options::skip_permission_denied, ec);
    if (ec) continue;
    for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(ec)) {
      if (ec) break;
      if (it.depth() > 3) {
        it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file(ec) || !IsFontFile(it->path())) continue;
      // The first folder that has a name wins: the program's own fonts before the system's.
      m_files.emplace(it->path().stem().string(), it->path());
    }
  }
}

std::optional<std::filesystem::path> SdlFontCatalog::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    return Resources::Find(name, {"", ".ttf", ".otf", ".ttc"});
  }
  if (!m_scanned) Scan();
  for (const std::string& candidate : {std::string(name), std::string(name) + "-Regular"}) {
    if (const auto it = m_files.find(candidate); it != m_files.end()) return it->second;
  }
  return std::nullopt;
}

std::optional<FontFace> SdlFontCatalog::Face(const std::string& name, long index) {
  if (auto file = Find(name)) {
    // Faces of a collection are told apart by their index ("NotoSansCJK-Regular#2").
    std::string label = name;
    if (file->extension() == ".ttc") label += "#" + std::to_string(index);
    return FontFace{*file, index, std::move(label)};
  }
  if (m_reported.emplace(name, true).second) {
    Log::Error("text", "font '%s' not found; falling back to the next face", name.c_str());
  }
  return std::nullopt;
}

std::vector<FontFace> SdlFontCatalog::Chain(std::string_view name, CjkRegion region) {
  const std::string primary = name.empty() ? std::string(kDefaultFont) : std::string(name);
  const std::string weight = Contains(primary, "Bold") ? "Bold" : "Regular";
  std::vector<FontFace> chain;
  auto add = [&chain](std::optional<FontFace> face) {
    if (face && std::find(chain.begin(), chain.end(), *face) == chain.end()) {
      chain.push_back(std::move(*face));
    }
  };
  add(Face(primary));
  for (const char* family :
       {"NotoSans", "NotoSansArabic", "NotoSansHebrew", "NotoSansThai", "NotoSansDevanagari"}) {
    add(Face(std::string(family) + "-" + weight));
  }
  add(Face("NotoSansCJK-" + weight, static_cast<long>(region)));
  return chain;
}

}  // namespace engine::sdl

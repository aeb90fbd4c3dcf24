#include "engine/platform/sdl/sdl_font_catalog.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/core/shared_library.h"
#include "engine/resources/resources.h"

namespace engine::sdl {
namespace {

// fontconfig's functions, from the library opened on the thread that asks it (the loader would
// otherwise load it, and what it links, before main).
struct Fontconfig {
  decltype(&::FcInitLoadConfigAndFonts) initLoadConfigAndFonts = nullptr;
  decltype(&::FcPatternCreate) patternCreate = nullptr;
  decltype(&::FcObjectSetBuild) objectSetBuild = nullptr;
  decltype(&::FcFontList) fontList = nullptr;
  decltype(&::FcPatternGetString) patternGetString = nullptr;
  decltype(&::FcFontSetDestroy) fontSetDestroy = nullptr;
  decltype(&::FcObjectSetDestroy) objectSetDestroy = nullptr;
  decltype(&::FcPatternDestroy) patternDestroy = nullptr;
  decltype(&::FcConfigDestroy) configDestroy = nullptr;
};

// On false the table may be partly filled, because the chain of && stops at the first function
// that is missing; no pointer in it may be called then.
bool LoadFontconfig(Fontconfig& fc) {
  void* const handle =
      SharedLibrary::Open("libfontconfig.so.1", "text", "only the program's own fonts");
  if (handle == nullptr) return false;
  const auto resolve = [handle](const char* name, auto& out) {
    return SharedLibrary::Resolve(handle, name, "text", out);
  };
  return resolve("FcInitLoadConfigAndFonts", fc.initLoadConfigAndFonts) &&
         resolve("FcPatternCreate", fc.patternCreate) &&
         resolve("FcObjectSetBuild", fc.objectSetBuild) && resolve("FcFontList", fc.fontList) &&
         resolve("FcPatternGetString", fc.patternGetString) &&
         resolve("FcFontSetDestroy", fc.fontSetDestroy) &&
         resolve("FcObjectSetDestroy", fc.objectSetDestroy) &&
         resolve("FcPatternDestroy", fc.patternDestroy) &&
         resolve("FcConfigDestroy", fc.configDestroy);
}

constexpr std::string_view kExtensions[] = {".ttf", ".otf", ".ttc"};
// A face for Chinese, Japanese and Korean when Noto Sans CJK is not installed: WenQuanYi Micro
// Hei (fonts-wqy-microhei, 5 MB) has Chinese characters, kana and Hangul.
constexpr std::string_view kCjkFallbacks[] = {"wqy-microhei"};

// The extension is lowered before the comparison, so a desktop file ending in ".TTF" counts as
// well.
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
  // Lowering the tag and turning '_' into '-' lets one set of tests serve both spellings:
  // "zh_Hant_TW" becomes "zh-hant-tw".
  std::transform(tag.begin(), tag.end(), tag.begin(), [](unsigned char c) {
    return c == '_' ? '-' : static_cast<char>(std::tolower(c));
  });
  if (tag.rfind("ja", 0) == 0) return CjkRegion::Japanese;
  if (tag.rfind("ko", 0) == 0) return CjkRegion::Korean;
  if (tag.rfind("zh", 0) != 0) return std::nullopt;
  // Tested before "hant", since "zh-Hant-HK" holds both and would otherwise get the Traditional
  // Chinese face.
  if (Contains(tag, "-hk") || Contains(tag, "-mo")) return CjkRegion::HongKong;
  if (Contains(tag, "hant") || Contains(tag, "-tw")) return CjkRegion::TraditionalChinese;
  // A bare "zh" ends here, as does "zh-CN".
  return CjkRegion::SimplifiedChinese;
}

SdlFontCatalog::SdlFontCatalog(std::vector<std::filesystem::path> folders, bool systemFonts,
                               bool askNow)
    : m_folders(std::move(folders)), m_systemFonts(systemFonts) {
  // Loading the configuration reads its caches of every installed font: milliseconds the first
  // text (and, in the program, the start) need not wait for.
  if (askNow) StartAsking();
}

void SdlFontCatalog::StartAsking() {
  if (m_asked) return;
  m_asked = true;
  if (m_systemFonts) m_asking = SystemFonts();
}

std::vector<std::filesystem::path> SdlFontCatalog::DefaultFolders() {
  return {Resources::Root() / "Fonts"};
}

// The static is initialized once even when two threads make catalogs together, and each caller
// gets a copy of the future that refers to the same result.
std::shared_future<SdlFontCatalog::FileMap> SdlFontCatalog::SystemFonts() {
  // NOTE: never destroyed, so static destruction does not wait for a question still asked.
  static auto* asked =
      new std::shared_future<FileMap>(std::async(std::launch::async, &AskSystem).share());
  return *asked;
}

// Every failure returns an empty map, so lookups of desktop fonts then just miss and nothing is
// thrown to the waiting thread.
SdlFontCatalog::FileMap SdlFontCatalog::AskSystem() {
  FileMap system;
  Fontconfig fc;
  if (!LoadFontconfig(fc)) return system;
  // The configuration keeps its font list in caches it maintains itself: asking it reads those
  // instead of walking the font folders.
  FcConfig* config = fc.initLoadConfigAndFonts();
  if (config == nullptr) {
    Log::Error("text", "the font configuration could not be loaded; only the program's fonts");
    return system;
  }
  // A pattern without properties matches every font, and the object set limits what is returned
  // for each one to its file.
  FcPattern* all = fc.patternCreate();
  FcObjectSet* fields = fc.objectSetBuild(FC_FILE, nullptr);
  FcFontSet* fonts =
      all != nullptr && fields != nullptr ? fc.fontList(config, all, fields) : nullptr;
  for (int i = 0; fonts != nullptr && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    if (fc.patternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
    // The string belongs to the font set, so the path copies it before the set is destroyed below.
    const std::filesystem::path path(reinterpret_cast<const char*>(file));
    // The first file listed for a stem is kept; emplace ignores a later one with the same stem
    // from another folder.
    if (IsFontFile(path)) system.emplace(path.stem().string(), path);
  }
  if (fonts != nullptr) fc.fontSetDestroy(fonts);
  if (fields != nullptr) fc.objectSetDestroy(fields);
  if (all != nullptr) fc.patternDestroy(all);
  fc.configDestroy(config);
  return system;
}

std::optional<std::filesystem::path> SdlFontCatalog::Find(std::string_view name) {
  if (name.find('/') != std::string_view::npos) {
    return Resources::Find(name, {"", ".ttf", ".otf", ".ttc"});
  }
  const std::string candidates[] = {std::string(name), std::string(name) + "-Regular"};
  // The program's own fonts before the desktop's.
  for (const std::string& candidate : candidates) {
    for (const std::filesystem::path& folder : m_folders) {
      for (const std::string_view ext : kExtensions) {
        std::filesystem::path file = folder / (candidate + std::string(ext));
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
      }
    }
  }
  if (!m_systemFonts) return std::nullopt;
  StartAsking();
  if (m_asking.valid()) {
    m_system = m_asking.get();
    m_asking = {};
  }
  for (const std::string& candidate : candidates) {
    if (const auto it = m_system.find(candidate); it != m_system.end()) return it->second;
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
  // emplace reports an insertion only the first time a name is seen, which keeps the log to one
  // line per name and catalog.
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
  const std::size_t withoutCjk = chain.size();
  add(Face("NotoSansCJK-" + weight, static_cast<long>(region)));
  if (chain.size() == withoutCjk) {
    // Noto CJK is large and may be left out: a small face with Chinese characters, kana and
    // Hangul in one form keeps those texts readable, if not in their region's own shapes.
    for (const std::string_view fallback : kCjkFallbacks) {
      if (auto file = Find(fallback)) {
        add(FontFace{*file, 0, std::string(fallback)});
        break;
      }
    }
  }
  return chain;
}

}  // namespace engine::sdl

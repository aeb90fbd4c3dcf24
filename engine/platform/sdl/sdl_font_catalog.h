#pragma once
// Finds font files by name and lists the faces tried, in order, for a piece of text: the named
// face (Comfortaa Bold, a round face children read easily, when none is named), then Noto Sans for
// Latin, Cyrillic and Greek, Noto Sans Arabic, Hebrew, Thai and Devanagari, and Noto Sans CJK with
// the face of the region (its collection holds Japanese, Korean, simplified, traditional and
// Hong Kong forms), or WenQuanYi Micro Hei for all three languages when Noto CJK is absent. The
// fallbacks follow the weight of the named face. Names are file names without extension, looked up
// first in the program's own folders (the resources' "Fonts" folder: "<folder>/<name>.ttf", .otf or
// .ttc, nothing listed), then among the fonts the desktop's font configuration knows (fontconfig,
// asked once for the files of every installed font, on a thread of its own from the catalog's
// making or a later start: a first lookup waits for it); a name with a '/' is a resource path.

#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::sdl {

struct FontFace {
  std::filesystem::path file;
  long index = 0;    // face within a collection (.ttc)
  std::string name;  // as reported in ShapedRun::font

  bool operator==(const FontFace&) const = default;
};

// Regional forms of Chinese characters; the values are the face indices in Noto Sans CJK.
enum class CjkRegion {
  Japanese = 0,
  Korean = 1,
  SimplifiedChinese = 2,
  TraditionalChinese = 3,
  HongKong = 4
};

class SdlFontCatalog {
 public:
  static constexpr std::string_view kDefaultFont = "Comfortaa-Bold";

  // `systemFonts` false leaves the desktop's fonts out (the program's folders only). The desktop's
  // are asked for at once unless `askNow` is false: then from StartAsking or the first lookup.
  explicit SdlFontCatalog(std::vector<std::filesystem::path> folders, bool systemFonts = true,
                          bool askNow = true);
  // Asks the font configuration on its thread, if not done yet.
  void StartAsking();
  // The resources' "Fonts" folder.
  [[nodiscard]] static std::vector<std::filesystem::path> DefaultFolders();

  // The file of a face name, trying "<name>" and then "<name>-Regular"; empty when absent.
  [[nodiscard]] std::optional<std::filesystem::path> Find(std::string_view name);
  // Faces to try for text in face `name` (empty: the default); missing files are left out (each
  // logged once).
  [[nodiscard]] std::vector<FontFace> Chain(std::string_view name, CjkRegion region);

 private:
  using FileMap = std::map<std::string, std::filesystem::path, std::less<>>;  // by stem
  [[nodiscard]] static FileMap AskSystem();
  // AskSystem's answer, asked once for the process on a thread of its own: a second catalog
  // (the text raster worker's back end) shares the first one's.
  [[nodiscard]] static std::shared_future<FileMap> SystemFonts();
  std::optional<FontFace> Face(const std::string& name, long index = 0);

  std::vector<std::filesystem::path> m_folders;
  bool m_systemFonts = true;
  bool m_asked = false;                  // StartAsking has run
  std::shared_future<FileMap> m_asking;  // until the first lookup of a desktop font takes it
  FileMap m_system;
  std::map<std::string, bool, std::less<>> m_reported;  // names already logged as missing
};

// A language tag's region ("ja", "ko", "zh-Hant", "zh-TW", "zh-HK"); nullopt for other tags.
[[nodiscard]] std::optional<CjkRegion> CjkRegionForLanguage(std::string_view language);

}  // namespace engine::sdl

// Before a pack is drawn: the font fontconfig would give pango for the packs'
// family must be that family and hold their characters, or every character
// would print as an empty box.
#include <fontconfig/fontconfig.h>

#include <cstring>

#include "Drawing.h"
#include "PdfPack.h"

namespace lesson::pdf {

bool HasLessonFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(kFontFamily));
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    bool found = false;
    if (match) {
        // The family has a name in each language, and the locale decides which
        // comes first (IPAexゴシック under Japanese): any of them will do.
        FcChar8* family = nullptr;
        for (int k = 0; !found && FcPatternGetString(match, FC_FAMILY, k, &family) == FcResultMatch;
             ++k)
            found = std::strcmp(reinterpret_cast<const char*>(family), kFontFamily) == 0;
        FcCharSet* characters = nullptr;
        found = found && FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch;
        // A few of the packs' characters, kana and kanji, and the marks.
        for (FcChar32 c : {U'着', U'角', U'は', U'ね', U'ト', U'教', U'×', U'→', U'◎'})
            found = found && FcCharSetHasChar(characters, c);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace lesson::pdf

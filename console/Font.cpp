/*
 * Finds the bitmap for a one-byte or two-byte code in the generated glyph tables, falling back to
 * a boxed cross of the same width, so callers never get a null pointer. The returned pointers
 * refer to static data and must not be freed.
 */
#include "Font.h"

#include "FontData.h"

namespace console {
namespace {

constexpr std::uint8_t kNarrowReplacement[16] = {0x00, 0x00, 0x7E, 0x42, 0x42, 0x66, 0x5A, 0x5A,
                                                 0x66, 0x42, 0x42, 0x7E, 0x00, 0x00, 0x00, 0x00};
constexpr std::uint8_t kWideReplacement[32] = {
    0x00, 0x00, 0x7F, 0xFE, 0x40, 0x02, 0x60, 0x06, 0x50, 0x0A, 0x48, 0x12, 0x44, 0x22, 0x42, 0x42,
    0x41, 0x82, 0x42, 0x42, 0x44, 0x22, 0x48, 0x12, 0x50, 0x0A, 0x60, 0x06, 0x7F, 0xFE, 0x00, 0x00};

// Packs the two lead-byte ranges into rows 0 to 59 of the table; -1 means the byte can't lead a
// pair.
int LeadIndex(unsigned lead) {
    if (lead >= 0x81 && lead <= 0x9F) return static_cast<int>(lead - 0x81);
    if (lead >= 0xE0 && lead <= 0xFC) return static_cast<int>(31 + lead - 0xE0);
    return -1;
}

}  // namespace

const std::uint8_t* NarrowGlyph(std::uint8_t byte) {
    return font_data::kNarrowPresent[byte] ? font_data::kNarrow[byte] : kNarrowReplacement;
}

const std::uint8_t* WideGlyph(std::uint16_t code) {
    int lead = LeadIndex(code >> 8);
    unsigned trail = code & 0xFF;
    if (lead < 0 || trail < 0x40 || trail > 0xFC) return kWideReplacement;
    std::uint16_t index = font_data::kWideIndex[lead * font_data::kTrailCount + (trail - 0x40)];
    // Entries are stored one higher than the glyph's place, leaving 0 free to mean no character;
    // index 1 is therefore kWide[0].
    return index ? font_data::kWide[index - 1] : kWideReplacement;
}

}  // namespace console

// Build-time tool: turns unifont's .hex files into the compiled glyph tables of
// console/FontData.h for every character of code page 932, and writes the
// table from Unicode to code page 932. The system's iconv decides which byte
// sequences are characters, which Unicode point each one is, and which code
// each Unicode point gets back: the program itself then needs no converter,
// also where its C library has none for code page 932 (the web build).
//
// Given a file of the program's texts, it keeps only the full-width glyphs and
// the mapping of the characters in it (the half-width ones all stay): the web
// page, whose program prints nothing but its own texts, numbers and times,
// then carries a few kilobytes of font instead of a few hundred.
//
// usage: font_generator JAPANESE.hex GENERAL.hex OUT.cpp [TEXTS]

#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Must match FontData.h.
constexpr int kLeads = 60;
constexpr int kTrails = 189;

struct HexGlyph {
    int width = 0;  // 8 or 16
    std::vector<std::uint8_t> rows;
};

bool LoadHex(const std::string& path, std::map<char32_t, HexGlyph>& glyphs) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        char32_t code = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
        std::string data = line.substr(colon + 1);
        if (data.size() != 32 && data.size() != 64) continue;
        if (glyphs.count(code)) continue;  // the first file read wins
        HexGlyph glyph;
        glyph.width = data.size() == 32 ? 8 : 16;
        for (std::size_t i = 0; i + 1 < data.size(); i += 2)
            glyph.rows.push_back(
                static_cast<std::uint8_t>(std::stoul(data.substr(i, 2), nullptr, 16)));
        glyphs.emplace(code, std::move(glyph));
    }
    return true;
}

std::optional<char32_t> Cp932ToCodePoint(iconv_t cd, const std::string& bytes) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string in = bytes;
    char out[16];
    char* inPtr = in.data();
    char* outPtr = out;
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = sizeof out;
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return {};
    if (inLeft != 0 || sizeof out - outLeft != 4) return {};  // must be exactly one code point
    std::uint32_t cp;
    std::memcpy(&cp, out, 4);
    return static_cast<char32_t>(cp);
}

// Every non-ASCII code point of a UTF-8 file.
bool LoadCodePoints(const std::string& path, std::set<char32_t>& points) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            cp = cp << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (cp >= 0x80) points.insert(cp);
        i += length;
    }
    return true;
}

// 16 bytes of 8-pixel rows for a half-width cell.
std::vector<std::uint8_t> NarrowRows(const HexGlyph& glyph) {
    if (glyph.width == 8) return glyph.rows;
    std::vector<std::uint8_t> rows(16);  // a wide glyph in a narrow cell: keep every other pixel
    for (int y = 0; y < 16; ++y) {
        unsigned bits = (glyph.rows[2 * y] << 8) | glyph.rows[2 * y + 1];
        std::uint8_t row = 0;
        for (int x = 0; x < 8; ++x)
            if (bits & (0x8000u >> (2 * x)) || bits & (0x8000u >> (2 * x + 1))) row |= 0x80 >> x;
        rows[y] = row;
    }
    return rows;
}

// 32 bytes of 16-pixel rows for a full-width cell pair; a half-width glyph is
// stretched so that rules and arrows still fill both cells.
std::vector<std::uint8_t> WideRows(const HexGlyph& glyph) {
    if (glyph.width == 16) return glyph.rows;
    std::vector<std::uint8_t> rows(32);
    for (int y = 0; y < 16; ++y) {
        unsigned wide = 0;
        for (int x = 0; x < 8; ++x)
            if (glyph.rows[y] & (0x80 >> x)) wide |= 0xC000u >> (2 * x);
        rows[2 * y] = static_cast<std::uint8_t>(wide >> 8);
        rows[2 * y + 1] = static_cast<std::uint8_t>(wide & 0xFF);
    }
    return rows;
}

int LeadIndex(int lead) {
    if (lead >= 0x81 && lead <= 0x9F) return lead - 0x81;
    if (lead >= 0xE0 && lead <= 0xFC) return 31 + lead - 0xE0;
    return -1;
}

void WriteBytes(std::ostream& out, const std::vector<std::uint8_t>& bytes) {
    out << '{';
    for (std::size_t i = 0; i < bytes.size(); ++i) out << (i ? "," : "") << int(bytes[i]);
    out << '}';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 && argc != 5) {
        std::cerr << "usage: font_generator JAPANESE.hex GENERAL.hex OUT.cpp [TEXTS]\n";
        return 2;
    }
    const bool subset = argc == 5;
    std::set<char32_t> wanted;
    if (subset && !LoadCodePoints(argv[4], wanted)) {
        std::cerr << "The texts file " << argv[4] << " cannot be read.\n";
        return 1;
    }
    std::map<char32_t, HexGlyph> glyphs;
    for (int i = 1; i <= 2; ++i) {
        if (!LoadHex(argv[i], glyphs)) {
            std::cerr << "The font file " << argv[i]
                      << " cannot be read; install Debian's unifont package.\n";
            return 1;
        }
    }
    iconv_t cd = iconv_open("UTF-32LE", "CP932");
    iconv_t back = iconv_open("CP932", "UTF-32LE");
    if (cd == reinterpret_cast<iconv_t>(-1) || back == reinterpret_cast<iconv_t>(-1)) {
        std::cerr << "The system's iconv has no CP932 converter.\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated by tools/font_generator.cpp from the unifont package. Do not edit.\n"
           "#include \"FontData.h\"\nnamespace console::font_data {\n";

    std::vector<bool> narrowPresent(256, false);
    std::map<char32_t, std::uint16_t> fromUnicode;
    auto noteCodePoint = [&](char32_t cp) {
        if (fromUnicode.count(cp)) return;
        iconv(back, nullptr, nullptr, nullptr, nullptr);
        std::uint32_t value = cp;
        char in[4];
        std::memcpy(in, &value, 4);
        char bytes[8];
        char* inPtr = in;
        char* outPtr = bytes;
        std::size_t inLeft = 4, outLeft = sizeof bytes;
        if (iconv(back, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1)) return;
        std::size_t length = sizeof bytes - outLeft;
        if (length == 1) fromUnicode[cp] = static_cast<std::uint8_t>(bytes[0]);
        if (length == 2)
            fromUnicode[cp] = static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[0]) << 8 |
                                                         static_cast<std::uint8_t>(bytes[1]));
    };
    out << "const std::uint8_t kNarrow[256][16] = {\n";
    for (int b = 0; b < 256; ++b) {
        std::vector<std::uint8_t> rows(16, 0);
        bool graphic = (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF);
        if (b < 0x80 || graphic) {
            auto cp = Cp932ToCodePoint(cd, std::string(1, static_cast<char>(b)));
            if (cp) noteCodePoint(*cp);
            if (graphic && cp && glyphs.count(*cp)) {
                rows = NarrowRows(glyphs.at(*cp));
                narrowPresent[b] = true;
            }
        }
        WriteBytes(out, rows);
        out << ",\n";
    }
    out << "};\nconst bool kNarrowPresent[256] = {";
    for (int b = 0; b < 256; ++b) out << (b ? "," : "") << (narrowPresent[b] ? 1 : 0);
    out << "};\n";

    std::vector<std::uint16_t> index(kLeads * kTrails, 0);
    std::ostringstream wide;
    int wideCount = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        int li = LeadIndex(lead);
        if (li < 0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            auto cp = Cp932ToCodePoint(cd, bytes);
            if (cp && subset && !wanted.count(*cp)) continue;
            if (cp) noteCodePoint(*cp);
            if (!cp || !glyphs.count(*cp)) continue;
            WriteBytes(wide, WideRows(glyphs.at(*cp)));
            wide << ",\n";
            index[li * kTrails + (trail - 0x40)] = static_cast<std::uint16_t>(++wideCount);
        }
    }
    iconv_close(cd);
    iconv_close(back);
    for (char32_t cp : wanted) {
        if (!fromUnicode.count(cp)) {
            std::cerr << "U+" << std::hex << static_cast<std::uint32_t>(cp)
                      << " of the texts has no code page 932 character.\n";
            return 1;
        }
    }
    out << "const CodePair kFromUnicode[] = {";
    for (auto [cp, code] : fromUnicode)
        out << '{' << static_cast<std::uint32_t>(cp) << ',' << code << "},";
    out << "};\nconst std::size_t kFromUnicodeCount = " << fromUnicode.size() << ";\n";
    out << "const std::uint16_t kWideIndex[kLeadCount * kTrailCount] = {";
    for (std::size_t i = 0; i < index.size(); ++i) out << (i ? "," : "") << index[i];
    out << "};\nconst std::uint8_t kWide[][32] = {\n" << wide.str() << "};\n}\n";

    std::ofstream file(argv[3]);
    file << out.str();
    if (!file) {
        std::cerr << "Cannot write " << argv[3] << "\n";
        return 1;
    }
    std::cout << "font: " << wideCount << " full-width glyphs"
              << (subset ? " (the texts' own)" : "") << "\n";
    return 0;
}

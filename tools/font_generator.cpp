// Build-time tool: turns unifont's .hex files into the compiled glyph tables of
// console/FontData.h for every character of code page 932, and writes its
// tables to and from Unicode. The mapping is Windows-31J, as the WHATWG
// Encoding Standard's Shift_JIS defines it (tools/windows-31j.txt): the
// program itself then needs no converter, and every build (the web's, the
// Windows one) maps alike, whatever its C library has.
//
// Given a file of the program's texts, it keeps only the full-width glyphs and
// the mapping of the characters in it (the half-width ones all stay): the web
// page, whose program prints nothing but its own texts, numbers and times,
// then carries a few kilobytes of font instead of a few hundred.
//
// usage: font_generator MAPPING.txt JAPANESE.hex GENERAL.hex OUT.cpp [TEXTS]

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

// Windows-31J's two-byte codes (lead << 8 | trail) and their code points.
bool LoadMapping(const std::string& path, std::map<std::uint16_t, char32_t>& decoded) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string code, point;
        fields >> code >> point;
        if (code.size() < 3 || point.size() < 3) return false;
        decoded[static_cast<std::uint16_t>(std::stoul(code.substr(2), nullptr, 16))] =
            static_cast<char32_t>(std::stoul(point.substr(2), nullptr, 16));
    }
    return !decoded.empty();
}

// The code point a code decodes to, as the standard's decoder does.
std::optional<char32_t> Decode(const std::map<std::uint16_t, char32_t>& decoded, int code) {
    if (code <= 0x80) return static_cast<char32_t>(code);
    if (code >= 0xA1 && code <= 0xDF) return static_cast<char32_t>(0xFF61 + code - 0xA1);
    if (code < 0x100) return std::nullopt;
    const int lead = code >> 8, trail = code & 0xFF;
    const int pointer =
        (lead - (lead < 0xA0 ? 0x81 : 0xC1)) * 188 + trail - (trail < 0x7F ? 0x40 : 0x41);
    if (pointer >= 8836 && pointer <= 10715) return static_cast<char32_t>(0xE000 + pointer - 8836);
    auto found = decoded.find(static_cast<std::uint16_t>(code));
    if (found == decoded.end()) return std::nullopt;
    return found->second;
}

// The codes the encoder gives, as the standard's encoder does: the first code
// of a code point, never one of the rows 0xED40-0xEEFC; and the JIS forms of
// the characters Windows-31J encoders take one way.
std::map<char32_t, std::uint16_t> Encoding(const std::map<std::uint16_t, char32_t>& decoded) {
    std::map<char32_t, std::uint16_t> encoded;
    for (int b = 0; b <= 0x80; ++b)
        encoded[static_cast<char32_t>(b)] = static_cast<std::uint16_t>(b);
    for (int b = 0xA1; b <= 0xDF; ++b)
        encoded[static_cast<char32_t>(0xFF61 + b - 0xA1)] = static_cast<std::uint16_t>(b);
    for (auto [code, point] : decoded) {
        if (code >= 0xED40 && code <= 0xEEFC) continue;
        encoded.emplace(point, code);
    }
    const std::pair<char32_t, std::uint16_t> oneWay[] = {
        {0x00A5, 0x5C},   {0x203E, 0x7E},   {0x2212, 0x817C}, {0x301C, 0x8160}, {0x2014, 0x815C},
        {0x2016, 0x8161}, {0x00A2, 0x8191}, {0x00A3, 0x8192}, {0x00AC, 0x81CA},
    };
    for (auto [point, code] : oneWay) encoded.emplace(point, code);
    return encoded;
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
    if (argc != 5 && argc != 6) {
        std::cerr << "usage: font_generator MAPPING.txt JAPANESE.hex GENERAL.hex OUT.cpp [TEXTS]\n";
        return 2;
    }
    const bool subset = argc == 6;
    std::set<char32_t> wanted;
    if (subset && !LoadCodePoints(argv[5], wanted)) {
        std::cerr << "The texts file " << argv[5] << " cannot be read.\n";
        return 1;
    }
    std::map<std::uint16_t, char32_t> decoded;
    if (!LoadMapping(argv[1], decoded)) {
        std::cerr << "The mapping " << argv[1] << " cannot be read.\n";
        return 1;
    }
    std::map<char32_t, HexGlyph> glyphs;
    for (int i = 2; i <= 3; ++i) {
        if (!LoadHex(argv[i], glyphs)) {
            std::cerr << "The font file " << argv[i]
                      << " cannot be read; install Debian's unifont package.\n";
            return 1;
        }
    }
    const std::map<char32_t, std::uint16_t> encoded = Encoding(decoded);

    std::ostringstream out;
    out << "// Generated by tools/font_generator.cpp from the unifont package. Do not edit.\n"
           "#include \"FontData.h\"\nnamespace console::font_data {\n";

    std::vector<bool> narrowPresent(256, false);
    std::vector<char32_t> narrowPoint(256, 0);
    std::map<char32_t, std::uint16_t> fromUnicode;
    // The subset keeps the half-width characters and the texts' own.
    auto keep = [&](char32_t cp) {
        auto found = encoded.find(cp);
        if (found != encoded.end()) fromUnicode[cp] = found->second;
    };
    out << "const std::uint8_t kNarrow[256][16] = {\n";
    for (int b = 0; b < 256; ++b) {
        std::vector<std::uint8_t> rows(16, 0);
        bool graphic = (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF);
        auto cp = Decode(decoded, b);
        if (cp) narrowPoint[b] = *cp;
        if (graphic && cp && glyphs.count(*cp)) {
            rows = NarrowRows(glyphs.at(*cp));
            narrowPresent[b] = true;
        }
        WriteBytes(out, rows);
        out << ",\n";
    }
    out << "};\nconst bool kNarrowPresent[256] = {";
    for (int b = 0; b < 256; ++b) out << (b ? "," : "") << (narrowPresent[b] ? 1 : 0);
    out << "};\nconst std::uint16_t kNarrowCodePoint[256] = {";
    for (int b = 0; b < 256; ++b)
        out << (b ? "," : "") << static_cast<std::uint32_t>(narrowPoint[b]);
    out << "};\n";
    for (auto [cp, code] : encoded)
        if (code < 0x100 &&
            (!subset || cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F) || wanted.count(cp)))
            keep(cp);

    std::vector<std::uint16_t> index(kLeads * kTrails, 0);
    std::vector<std::uint16_t> points(kLeads * kTrails, 0);
    std::ostringstream wide;
    int wideCount = 0;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        int li = LeadIndex(lead);
        if (li < 0) continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            if (trail == 0x7F) continue;
            auto cp = Decode(decoded, lead << 8 | trail);
            if (cp && subset && !wanted.count(*cp)) continue;
            if (!cp) continue;
            points[li * kTrails + (trail - 0x40)] = static_cast<std::uint16_t>(*cp);
            if (!glyphs.count(*cp)) continue;
            WriteBytes(wide, WideRows(glyphs.at(*cp)));
            wide << ",\n";
            index[li * kTrails + (trail - 0x40)] = static_cast<std::uint16_t>(++wideCount);
        }
    }
    for (auto [cp, code] : encoded)
        if (code >= 0x100 && (!subset || wanted.count(cp))) keep(cp);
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
    out << "};\nconst std::uint16_t kWideCodePoint[kLeadCount * kTrailCount] = {";
    for (std::size_t i = 0; i < points.size(); ++i) out << (i ? "," : "") << points[i];
    out << "};\nconst std::uint8_t kWide[][32] = {\n" << wide.str() << "};\n}\n";

    std::ofstream file(argv[4]);
    file << out.str();
    if (!file) {
        std::cerr << "Cannot write " << argv[4] << "\n";
        return 1;
    }
    std::cout << "font: " << wideCount << " full-width glyphs"
              << (subset ? " (the texts' own)" : "") << "\n";
    return 0;
}

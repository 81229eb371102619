#include "PdfCatalog.h"

// qpdf's PointerHolder is not used here: its headers need not offer it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <vector>

namespace lesson {

namespace {

// Each Figure element under the node, in the structure's order, takes the next words.
void GiveWords(QPDFObjectHandle node, const std::vector<std::string>& figures, std::size_t& next) {
    if (node.isArray()) {
        for (int i = 0; i < node.getArrayNItems(); ++i)
            GiveWords(node.getArrayItem(i), figures, next);
        return;
    }
    if (!node.isDictionary()) return;
    if (node.getKey("/S").isName() && node.getKey("/S").getName() == "/Figure" &&
        next < figures.size())
        node.replaceKey("/Alt", QPDFObjectHandle::newUnicodeString(figures[next++]));
    if (node.hasKey("/K")) GiveWords(node.getKey("/K"), figures, next);
}

bool Is(QPDFObjectHandle node, const char* kind) {
    return node.isDictionary() && node.getKey("/S").isName() && node.getKey("/S").getName() == kind;
}

std::vector<QPDFObjectHandle> Kids(QPDFObjectHandle node) {
    QPDFObjectHandle k = node.getKey("/K");
    if (k.isArray()) return k.getArrayAsVector();
    return {k};
}

// Each head cell says what it heads: its column, where its row is all heads,
// or else its row.
void GiveScopes(QPDFObjectHandle node) {
    if (node.isArray()) {
        for (QPDFObjectHandle kid : node.getArrayAsVector()) GiveScopes(kid);
        return;
    }
    if (!node.isDictionary()) return;
    if (Is(node, "/TR")) {
        const std::vector<QPDFObjectHandle> cells = Kids(node);
        const bool allHeads = std::all_of(cells.begin(), cells.end(),
                                          [](QPDFObjectHandle c) { return Is(c, "/TH"); });
        for (QPDFObjectHandle cell : cells)
            if (Is(cell, "/TH")) {
                QPDFObjectHandle attributes = QPDFObjectHandle::newDictionary();
                attributes.replaceKey("/O", QPDFObjectHandle::newName("/Table"));
                attributes.replaceKey("/Scope",
                                      QPDFObjectHandle::newName(allHeads ? "/Column" : "/Row"));
                cell.replaceKey("/A", attributes);
            }
        return;
    }
    if (node.hasKey("/K")) GiveScopes(node.getKey("/K"));
}

// What is drawn outside the structure (the rules, frames, grids and shading
// around the words) is marked an artifact, which a screen reader passes
// over: each path from its first point to its painting, each image and
// each shading. A painting inside the structure is left as it is.
class MarkArtifacts : public QPDFObjectHandle::TokenFilter {
  public:
    void handleToken(QPDFTokenizer::Token const& token) override {
        if (token.getType() != QPDFTokenizer::tt_word) {
            operands_.push_back(token);
            return;
        }
        const std::string& op = token.getValue();
        const bool outside = depth_ == 0;
        if (op == "BDC" || op == "BMC") ++depth_;
        if (op == "EMC" && depth_ > 0) --depth_;
        static const std::set<std::string> kPathStarts{"m", "re"};
        static const std::set<std::string> kPaints{"S", "s",  "f", "F",  "f*",
                                                   "B", "B*", "b", "b*", "n"};
        static const std::set<std::string> kWhole{"Do", "sh", "BI"};
        const bool starts = outside && !inPath_ && (kPathStarts.count(op) || kWhole.count(op));
        if (starts) write("\n/Artifact BMC\n");
        Flush(token);
        if (starts && kWhole.count(op)) {
            write("\nEMC\n");
        } else if (starts) {
            inPath_ = true;
        } else if (inPath_ && kPaints.count(op)) {
            write("\nEMC\n");
            inPath_ = false;
        }
    }
    void handleEOF() override {
        for (const auto& t : operands_) writeToken(t);
        operands_.clear();
        if (inPath_) write("\nEMC\n");
    }

  private:
    void Flush(QPDFTokenizer::Token const& op) {
        for (const auto& t : operands_) writeToken(t);
        operands_.clear();
        writeToken(op);
    }

    std::vector<QPDFTokenizer::Token> operands_;  // and the spaces between them
    int depth_ = 0;
    bool inPath_ = false;
};

std::string XmlEscaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

// The title and the language as XMP, which PDF/UA readers and catalogues
// look for, and the PDF/UA identifier: every word is in the structure, every
// other mark an artifact, every table and heading tagged, every figure told.
std::string Xmp(const std::string& title, const std::string& language) {
    return "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
           "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">"
           "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
           "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
           "<dc:format>application/pdf</dc:format>"
           "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
           XmlEscaped(title) +
           "</rdf:li></rdf:Alt></dc:title>"
           "<dc:language><rdf:Bag><rdf:li>" +
           XmlEscaped(language) +
           "</rdf:li></rdf:Bag></dc:language>"
           "</rdf:Description>"
           "<rdf:Description rdf:about=\"\" xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\">"
           "<pdfuaid:part>1</pdfuaid:part>"
           "</rdf:Description></rdf:RDF></x:xmpmeta>\n<?xpacket end=\"w\"?>";
}

}  // namespace

std::optional<std::string> WithCatalogAndFiguresSet(const std::string& pdf,
                                                    const std::string& title,
                                                    const std::string& language,
                                                    const std::vector<std::string>& figures) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("lesson pack", pdf.data(), pdf.size());
        QPDFObjectHandle catalog = document.getRoot();
        catalog.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(language));
        QPDFObjectHandle preferences = QPDFObjectHandle::newDictionary();
        preferences.replaceKey("/DisplayDocTitle", QPDFObjectHandle::newBool(true));
        catalog.replaceKey("/ViewerPreferences", preferences);
        QPDFObjectHandle metadata = QPDFObjectHandle::newStream(&document, Xmp(title, language));
        metadata.getDict().replaceKey("/Type", QPDFObjectHandle::newName("/Metadata"));
        metadata.getDict().replaceKey("/Subtype", QPDFObjectHandle::newName("/XML"));
        catalog.replaceKey("/Metadata", metadata);
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(document).getAllPages())
            page.addContentTokenFilter(std::make_shared<MarkArtifacts>());
        std::size_t next = 0;
        if (catalog.hasKey("/StructTreeRoot")) {
            GiveWords(catalog.getKey("/StructTreeRoot"), figures, next);
            GiveScopes(catalog.getKey("/StructTreeRoot"));
        }
        QPDFWriter writer(document);
        writer.setOutputMemory();
        // The same pack makes the same file.
        writer.setDeterministicID(true);
        // The structure tree is many small objects: packed into compressed streams.
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        const std::shared_ptr<Buffer> written = writer.getBufferSharedPointer();
        return std::string(reinterpret_cast<const char*>(written->getBuffer()), written->getSize());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace lesson

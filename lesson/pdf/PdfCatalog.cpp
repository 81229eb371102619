#include "PdfCatalog.h"

// qpdf's PointerHolder is not used here: its headers need not offer it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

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

}  // namespace

std::optional<std::string> WithCatalogAndFiguresSet(const std::string& pdf,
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
        std::size_t next = 0;
        if (catalog.hasKey("/StructTreeRoot"))
            GiveWords(catalog.getKey("/StructTreeRoot"), figures, next);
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

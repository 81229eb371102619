#include "PdfCatalog.h"

// qpdf's PointerHolder is not used here: its headers need not offer it.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>

namespace lesson {

std::optional<std::string> WithLanguageAndTitleShown(const std::string& pdf,
                                                     const std::string& language) {
    try {
        QPDF document;
        document.setSuppressWarnings(true);
        document.processMemoryFile("lesson pack", pdf.data(), pdf.size());
        QPDFObjectHandle catalog = document.getRoot();
        catalog.replaceKey("/Lang", QPDFObjectHandle::newUnicodeString(language));
        QPDFObjectHandle preferences = QPDFObjectHandle::newDictionary();
        preferences.replaceKey("/DisplayDocTitle", QPDFObjectHandle::newBool(true));
        catalog.replaceKey("/ViewerPreferences", preferences);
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

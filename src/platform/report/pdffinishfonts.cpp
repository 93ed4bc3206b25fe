// The smart-pointer form of the qpdf interface, without its transition warnings.
#define POINTERHOLDER_TRANSITION 4

#include "platform/report/pdffinishfonts.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <qpdf/Buffer.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <string>

namespace orl::report {

namespace {

// Eight characters are the shortest tagged name: six capitals, the plus sign and at least one
// letter of the name itself. "ABCDEF+Name" passes; "ABCDEF+" and "Abcdef+Name" do not.
bool hasSubsetTag(const std::string& name)
{
    if (name.size() < 8 || name[6] != '+')
        return false;
    for (int i = 0; i < 6; ++i)
        if (name[i] < 'A' || name[i] > 'Z')
            return false;
    return true;
}

// The three keys are the places where a descriptor can hold Type 1, TrueType or other font data.
// Null means that the font is not embedded, and tagFont then leaves it alone.
QPDFObjectHandle embeddedFontFile(QPDFObjectHandle descriptor)
{
    if (!descriptor.isDictionary())
        return QPDFObjectHandle::newNull();
    for (const char* key : {"/FontFile", "/FontFile2", "/FontFile3"}) {
        QPDFObjectHandle file = descriptor.getKey(key);
        if (file.isStream())
            return file;
    }
    return QPDFObjectHandle::newNull();
}

// The tag depends only on the name and the stream's bytes as stored, so equal input gives an equal
// tag. Each of the first six digest bytes becomes a letter: 27 % 26 is 1, which gives B. The cast
// to unsigned keeps the remainder from being negative.
std::string tagFor(QPDFObjectHandle fontFile, const std::string& name)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(QByteArray::fromStdString(name));
    const auto data = fontFile.getRawStreamData();
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize())));
    const QByteArray digest = hash.result();
    std::string tag;
    for (int i = 0; i < 6; ++i)
        tag += char('A' + static_cast<unsigned char>(digest[i]) % 26);
    return tag;
}

// qpdf gives names with their leading slash, which is cut off here and put back by the callers. A
// missing entry gives an empty text.
std::string nameOf(QPDFObjectHandle dict, const char* key)
{
    QPDFObjectHandle name = dict.getKey(key);
    return name.isName() ? name.getName().substr(1) : std::string();
}

// A simple font carries its descriptor; a composite font (Type0) its one
// descendant, which carries the descriptor.
void tagFont(QPDFObjectHandle font)
{
    // Stays null for a simple font, which makes the descendant's renaming below fall away.
    QPDFObjectHandle descendant = QPDFObjectHandle::newNull();
    QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
    QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
    if (descendants.isArray() && descendants.getArrayNItems() == 1) {
        descendant = descendants.getArrayItem(0);
        if (descendant.isDictionary())
            descriptor = descendant.getKey("/FontDescriptor");
    }
    QPDFObjectHandle fontFile = embeddedFontFile(descriptor);
    if (fontFile.isNull())
        return;
    const std::string name = nameOf(font, "/BaseFont");
    if (name.empty() || hasSubsetTag(name))
        return;
    // Qt tags the descriptor's name only; the font takes that tag.
    const std::string described = nameOf(descriptor, "/FontName");
    // With a descriptor named "ABCDEF+Serif" and a font named "Serif", the font becomes
    // "ABCDEF+Serif". The tag is worked out once and used for all three names, because they have
    // to agree.
    const std::string tag = (hasSubsetTag(described) ? described.substr(0, 6) : tagFor(fontFile, name)) + '+';
    font.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + tag + name));
    if (descendant.isDictionary()) {
        const std::string own = nameOf(descendant, "/BaseFont");
        if (!own.empty() && !hasSubsetTag(own))
            descendant.replaceKey("/BaseFont", QPDFObjectHandle::newName("/" + tag + own));
    }
    if (!described.empty() && !hasSubsetTag(described))
        descriptor.replaceKey("/FontName", QPDFObjectHandle::newName("/" + tag + described));
}

}  // namespace

// Walks the file's objects rather than its pages, so a font that many pages share is dealt with
// once. A font that already has a tag is left as it is, which makes a second call harmless.
void tagFontSubsets(QPDF& pdf)
{
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isDictionary() || !object.getKey("/Type").isNameAndEquals("/Font"))
            continue;
        QPDFObjectHandle subtype = object.getKey("/Subtype");
        // Descendants are tagged with the composite font that holds them.
        if (subtype.isNameAndEquals("/CIDFontType0") || subtype.isNameAndEquals("/CIDFontType2"))
            continue;
        tagFont(object);
    }
}

}  // namespace orl::report

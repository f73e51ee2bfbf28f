// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/XMLDocument.h"

#include "events/ShownError.h"
#include "settings/HiddenCredentials.h"
#include "settings/LibXmlPtr.h"
#include "settings/XmlEncodings.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlerror.h>

#include <stdexcept>

namespace {

// A settings file holds a handful of values; anything far beyond that is not one, and reading
// it whole would only cost memory.
constexpr qint64 MaxFileSize = 64 * 1024 * 1024;

const char LineBreak[] = "\r\n";
const char IndentUnit[] = "  ";

const char* const DocumentIsEmpty = QT_TRANSLATE_NOOP("StatusText", "Document is empty");

// The English for the log, the source for a window that shows it in its user's language.
[[noreturn]] void raise(const ShownText& message) {
    throw ShownError(message);
}

QString fromXml(const xmlChar* text) {
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

const xmlChar* toXml(const QByteArray& utf8) {
    return reinterpret_cast<const xmlChar*>(utf8.constData());
}

// The name as written in the file, prefix included, so that names compare exactly.
QByteArray qualifiedName(const xmlChar* name, const xmlNs* ns) {
    QByteArray result;
    if (ns != nullptr && ns->prefix != nullptr)
        result = QByteArray(reinterpret_cast<const char*>(ns->prefix)) + ':';
    return result + reinterpret_cast<const char*>(name);
}

// How the loaded file was encoded, so that a save writes it back the same way.
struct SourceFormat {
    enum class Kind { Utf8, Utf16LE, Utf16BE, Other };
    Kind kind = Kind::Utf8;
    bool byteOrderMark = false;
    QByteArray otherEncoding;
};

SourceFormat detectFormat(const QByteArray& bytes) {
    SourceFormat format;
    auto at = [&](qsizetype i) { return i < bytes.size() ? static_cast<uchar>(bytes[i]) : 0x100; };
    if (at(0) == 0xEF && at(1) == 0xBB && at(2) == 0xBF) {
        format.byteOrderMark = true;
    } else if (at(0) == 0xFF && at(1) == 0xFE) {
        format.kind = SourceFormat::Kind::Utf16LE;
        format.byteOrderMark = true;
    } else if (at(0) == 0xFE && at(1) == 0xFF) {
        format.kind = SourceFormat::Kind::Utf16BE;
        format.byteOrderMark = true;
    } else if (at(0) == '<' && at(1) == 0 && at(3) == 0) {
        format.kind = SourceFormat::Kind::Utf16LE;
    } else if (at(0) == 0 && at(1) == '<' && at(2) == 0) {
        format.kind = SourceFormat::Kind::Utf16BE;
    }
    return format;
}

// The text of one line of the file, for the load error, with the credentials of an address hidden
// before it is cut short (else a password's first letters would show).
HiddenCredentials sourceLine(const QByteArray& bytes, const SourceFormat& format, int lineNumber) {
    if (lineNumber < 1)
        return {};
    QString text;
    if (format.kind == SourceFormat::Kind::Utf16LE)
        text = QStringDecoder(QStringDecoder::Utf16LE).decode(bytes);
    else if (format.kind == SourceFormat::Kind::Utf16BE)
        text = QStringDecoder(QStringDecoder::Utf16BE).decode(bytes);
    else
        text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    qsizetype start = 0;
    for (int line = 1; line < lineNumber; ++line) {
        start = text.indexOf(u'\n', start);
        if (start < 0)
            return {};
        ++start;
    }
    qsizetype end = text.indexOf(u'\n', start);
    if (end < 0)
        end = text.size();
    if (end > start && text[end - 1] == u'\r')
        --end;
    HiddenCredentials result = hideCredentials(text.mid(start, end - start));
    QString& quoted = result.text;
    qsizetype length = qMin<qsizetype>(quoted.size(), 40);
    if (length == 40 && quoted[39].isHighSurrogate())
        --length;
    quoted.truncate(length);
    // Binary garbage must not cut the message short or garble the error box.
    for (QChar& c : quoted) {
        if (c.unicode() < 0x20 && c != u'\t')
            c = QChar(QChar::ReplacementCharacter);
    }
    return result;
}

// The parser's reason may name a piece of a password broken by a stray quote or ampersand
// ("Entity 'x' not defined"): such pieces are hidden too.
[[noreturn]] void raiseLoadError(const ShownText& reason, int line,
                                 const HiddenCredentials& source = {}) {
    raise(ShownText::own(
        QT_TRANSLATE_NOOP("StatusText", "%1\r\nLine: %2\r\n%3"),
        {reason.mapped([&source](const QString& text) { return hidePieces(text, source.hidden); }),
         QString::number(line), source.text}));
}

// What the parser callbacks learn while the file is parsed.
struct ParseState {
    bool entityDeclared = false;
    int entityLine = 0;
    bool haveError = false;
    bool haveFatalError = false;
    QString reason;
    int line = 0;
};

ParseState* stateOf(void* parserContext) {
    auto* ctxt = static_cast<xmlParserCtxt*>(parserContext);
    return ctxt != nullptr ? static_cast<ParseState*>(ctxt->_private) : nullptr;
}

// Keeps the first fatal error: the parser often reports follow-up errors that name the
// symptom rather than the cause.
void onParserError(void*, xmlErrorPtr error) {
    ParseState* state = stateOf(error->ctxt);
    if (state == nullptr || error->level < XML_ERR_ERROR)
        return;
    const bool fatal = error->level == XML_ERR_FATAL;
    if (state->haveFatalError || (state->haveError && !fatal))
        return;
    state->haveError = true;
    state->haveFatalError = fatal;
    state->reason = QString::fromUtf8(error->message).trimmed();
    state->line = error->line;
}

// A settings file never needs entities, and refusing them at their declaration is the one
// sure way that no value can expand into gigabytes and no external entity is ever opened.
void refuseEntity(void* parserContext) {
    ParseState* state = stateOf(parserContext);
    if (state != nullptr && !state->entityDeclared) {
        state->entityDeclared = true;
        state->entityLine = xmlSAX2GetLineNumber(parserContext);
    }
    xmlStopParser(static_cast<xmlParserCtxt*>(parserContext));
}

void onEntityDecl(void* ctx, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) {
    refuseEntity(ctx);
}

void onUnparsedEntityDecl(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*,
                          const xmlChar*) {
    refuseEntity(ctx);
}

// The parser keeps whitespace-only text in a few places (an element holding nothing else);
// the store treats all of it as insignificant, as the writer adds its own.
void dropWhitespaceText(xmlNode* root) {
    xmlNode* node = root;
    while (node != nullptr) {
        if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
            const bool preserve = xmlNodeGetSpacePreserve(node) == 1;
            xmlNode* child = node->children;
            while (child != nullptr) {
                xmlNode* next = child->next;
                if (!preserve && child->type == XML_TEXT_NODE && xmlIsBlankNode(child)) {
                    xmlUnlinkNode(child);
                    xmlFreeNode(child);
                }
                child = next;
            }
        }
        // Depth-first walk without recursion.
        if (node->type == XML_ELEMENT_NODE && node->children != nullptr) {
            node = node->children;
            continue;
        }
        while (node != nullptr && node != root && node->next == nullptr)
            node = node->parent;
        node = (node == nullptr || node == root) ? nullptr : node->next;
    }
}

bool isBlankText(const xmlNode* node) {
    return node->type == XML_TEXT_NODE && xmlIsBlankNode(const_cast<xmlNode*>(node));
}

const xmlNode* skipBlank(const xmlNode* node) {
    while (node != nullptr && isBlankText(node))
        node = node->next;
    return node;
}

bool sameText(const xmlChar* a, const xmlChar* b) {
    return xmlStrEqual(a, b) || (a == nullptr && b != nullptr && *b == 0) ||
           (b == nullptr && a != nullptr && *a == 0);
}

// The same nodes, names, attributes and texts in the same order; whitespace-only text, which
// the store drops on loading and adds on writing, does not count. Text nodes are compared with
// line ends made LF, as a parser reads them.
bool sameContent(const xmlNode* a, const xmlNode* b) {
    a = skipBlank(a);
    b = skipBlank(b);
    while (a != nullptr && b != nullptr) {
        if (a->type != b->type || !xmlStrEqual(a->name, b->name) ||
            qualifiedName(a->name, a->ns) != qualifiedName(b->name, b->ns))
            return false;
        if (a->type == XML_ELEMENT_NODE) {
            const xmlAttr* x = a->properties;
            const xmlAttr* y = b->properties;
            for (; x != nullptr && y != nullptr; x = x->next, y = y->next) {
                if (qualifiedName(x->name, x->ns) != qualifiedName(y->name, y->ns))
                    return false;
                XmlCharPtr xv(xmlNodeListGetString(a->doc, x->children, 1));
                XmlCharPtr yv(xmlNodeListGetString(b->doc, y->children, 1));
                if (!sameText(xv.get(), yv.get()))
                    return false;
            }
            if (x != nullptr || y != nullptr || !sameContent(a->children, b->children))
                return false;
        } else if (a->type == XML_TEXT_NODE) {
            QByteArray x(reinterpret_cast<const char*>(a->content));
            x.replace("\r\n", "\n").replace('\r', '\n');
            if (x != reinterpret_cast<const char*>(b->content))
                return false;
        } else if (!sameText(a->content, b->content)) {
            return false;
        }
        a = skipBlank(a->next);
        b = skipBlank(b->next);
    }
    return a == nullptr && b == nullptr;
}

// True when the bytes parse back into the same document.
bool readsBack(const QByteArray& bytes, const xmlDoc* original) {
    XmlParserCtxtPtr ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw std::bad_alloc();
    XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), bytes.constData(), static_cast<int>(bytes.size()),
                                    nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    return doc && ctxt->wellFormed && sameContent(original->children, doc->children);
}

void appendChild(xmlNode* parent, xmlNode* child) {
    // Linked by hand: xmlAddChild would merge adjacent text nodes and lose the raw marking.
    child->parent = parent;
    child->doc = parent->doc;
    if (parent->last == nullptr) {
        parent->children = parent->last = child;
    } else {
        child->prev = parent->last;
        parent->last->next = child;
        parent->last = child;
    }
}

void appendWhitespace(xmlNode* parent, const char* text) {
    xmlNode* node = xmlNewDocText(parent->doc, reinterpret_cast<const xmlChar*>(text));
    if (node == nullptr)
        throw std::bad_alloc();
    // Written as it stands: the serializer would otherwise turn each CR into "&#13;".
    node->name = xmlStringTextNoenc;
    appendChild(parent, node);
}

bool isXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool holdsOnlyXmlChars(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (c.isSurrogate() || !isXmlChar(c.unicode()))
            return false;
    }
    return true;
}

void requireXmlName(const QString& name) {
    const QByteArray utf8 = name.toUtf8();
    if (name.isEmpty() || xmlValidateName(toXml(utf8), 0) != 0)
        raise(ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "\"%1\" is not a valid name for a settings file"),
            {name}));
}

} // namespace

struct TXMLDocument::Data {
    XmlDocPtr Doc;
    SourceFormat Format;
    bool Declaration = false;

    void load(const QString& fileName);
    QByteArray serializeAs(const SourceFormat& format) const;

    xmlNode* root() const { return xmlDocGetRootElement(Doc.get()); }
    xmlNode* section(const QByteArray& name) const;
    static xmlAttr* attribute(xmlNode* section, const QByteArray& name);
};

TXMLDocument::TXMLDocument() : FData(std::make_unique<Data>()) {}

TXMLDocument::TXMLDocument(const QString& RootName) : TXMLDocument() {
    const QByteArray name = RootName.toUtf8();
    FData->Doc.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
    xmlNode* root =
        FData->Doc ? xmlNewDocNode(FData->Doc.get(), nullptr, toXml(name), nullptr) : nullptr;
    if (root == nullptr)
        throw std::bad_alloc();
    xmlDocSetRootElement(FData->Doc.get(), root);
}

TXMLDocument TXMLDocument::LoadFromFile(const QString& FileName) {
    TXMLDocument document;
    document.FData->load(FileName);
    return document;
}

TXMLDocument::TXMLDocument(TXMLDocument&&) noexcept = default;
TXMLDocument& TXMLDocument::operator=(TXMLDocument&&) noexcept = default;
TXMLDocument::~TXMLDocument() = default;

void TXMLDocument::Data::load(const QString& fileName) {
    registerXmlEncodings(); // a file may declare an 8-bit encoding; its save writes it back
    QFile file(fileName);
    auto unreadable = [&] {
        raiseLoadError(ShownText::own(QT_TRANSLATE_NOOP("StatusText", "Cannot read \"%1\": %2"),
                                      {QDir::toNativeSeparators(fileName), file.errorString()}),
                       0);
    };
    auto tooLarge = [] {
        raiseLoadError(ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                                        "The settings file is larger than %1 MB"),
                                      {QString::number(MaxFileSize / (1024 * 1024))}),
                       0);
    };
    if (!file.open(QIODevice::ReadOnly))
        unreadable();
    if (file.size() > MaxFileSize)
        tooLarge();
    // Sized by the file, not by the bound: QIODevice::read allocates all it is asked for.
    QByteArray bytes = file.read(qMin(file.size(), MaxFileSize) + 1);
    if (bytes.size() > file.size() && file.error() == QFileDevice::NoError)
        bytes += file.read(MaxFileSize + 1 - bytes.size()); // it grew meanwhile
    if (file.error() != QFileDevice::NoError)
        unreadable();
    if (bytes.size() > MaxFileSize)
        tooLarge();
    file.close();

    Format = detectFormat(bytes);
    // libxml2 does not report an error of its own for an empty buffer in every version.
    if (bytes.isEmpty())
        raiseLoadError(ShownText::own(DocumentIsEmpty), 1);

    XmlParserCtxtPtr ctxt(xmlNewParserCtxt());
    if (!ctxt)
        throw std::bad_alloc();
    ParseState state;
    ctxt->_private = &state;
    ctxt->sax->serror = onParserError;
    ctxt->sax->entityDecl = onEntityDecl;
    ctxt->sax->unparsedEntityDecl = onUnparsedEntityDecl;

    // UTF-16 without a byte order mark is only recognized by libxml2 when a declaration follows.
    const char* encoding = nullptr;
    if (!Format.byteOrderMark && Format.kind == SourceFormat::Kind::Utf16LE)
        encoding = "UTF-16LE";
    else if (!Format.byteOrderMark && Format.kind == SourceFormat::Kind::Utf16BE)
        encoding = "UTF-16BE";

    // No XML_PARSE_NOENT (entities stay unexpanded), no DTD loading, no network, and the
    // parser's own limits on depth and sizes stay in force (no XML_PARSE_HUGE).
    XmlDocPtr doc(xmlCtxtReadMemory(ctxt.get(), bytes.constData(), static_cast<int>(bytes.size()),
                                    nullptr, encoding, XML_PARSE_NONET | XML_PARSE_NOBLANKS));
    if (state.entityDeclared) {
        raiseLoadError(ShownText::own(QT_TRANSLATE_NOOP(
                           "StatusText", "Entity declarations are not allowed in a settings file")),
                       state.entityLine, sourceLine(bytes, Format, state.entityLine));
    }
    if (!doc || !ctxt->wellFormed || xmlDocGetRootElement(doc.get()) == nullptr) {
        // The parser's own words, as it gives them.
        ShownText reason = state.reason;
        int line = state.line;
        if (!state.haveError) {
            const xmlError* last = xmlCtxtGetLastError(ctxt.get());
            if (last != nullptr && last->code != XML_ERR_OK) {
                reason = QString::fromUtf8(last->message).trimmed();
                line = last->line;
            }
        }
        if (reason.isEmpty()) {
            reason = ShownText::own(DocumentIsEmpty);
            line = 1;
        }
        raiseLoadError(reason, line, sourceLine(bytes, Format, line));
    }

    Declaration = doc->standalone != -1;
    if (Format.kind == SourceFormat::Kind::Utf8 && doc->encoding != nullptr &&
        xmlStrcasecmp(doc->encoding, reinterpret_cast<const xmlChar*>("UTF-8")) != 0) {
        Format.kind = SourceFormat::Kind::Other;
        Format.otherEncoding = reinterpret_cast<const char*>(doc->encoding);
    }
    dropWhitespaceText(xmlDocGetRootElement(doc.get()));
    Doc = std::move(doc);
}

QByteArray TXMLDocument::SaveToBytes() const {
    const SourceFormat& Format = FData->Format;
    QByteArray bytes = FData->serializeAs(Format);
    // iconv takes loosely spelled names ("ISO-885-91") for converters that may stop at the first
    // character they cannot hold without any error: what would not read back is written as
    // UTF-8 instead, so a save never leaves a cut-off file.
    if (Format.kind == SourceFormat::Kind::Other && !readsBack(bytes, FData->Doc.get()))
        bytes = FData->serializeAs(SourceFormat{});
    return bytes;
}

QByteArray TXMLDocument::Data::serializeAs(const SourceFormat& format) const {
    QByteArray byteOrderMark;
    QByteArray encodingName = "UTF-8";
    xmlCharEncodingHandler* encoder = nullptr;
    switch (format.kind) {
    case SourceFormat::Kind::Utf8:
        if (format.byteOrderMark)
            byteOrderMark = "\xEF\xBB\xBF";
        break;
    case SourceFormat::Kind::Utf16LE:
        encodingName = "UTF-16";
        byteOrderMark = "\xFF\xFE";
        encoder = xmlFindCharEncodingHandler("UTF-16LE");
        break;
    case SourceFormat::Kind::Utf16BE:
        encodingName = "UTF-16";
        byteOrderMark = "\xFE\xFF";
        encoder = xmlFindCharEncodingHandler("UTF-16BE");
        break;
    case SourceFormat::Kind::Other:
        encoder = xmlFindCharEncodingHandler(format.otherEncoding.constData());
        if (encoder != nullptr)
            encodingName = format.otherEncoding;
        break;
    }

    XmlBufferPtr buffer(xmlBufferCreate());
    if (!buffer) {
        if (encoder != nullptr)
            xmlCharEncCloseFunc(encoder);
        throw std::bad_alloc();
    }
    xmlOutputBuffer* out = xmlOutputBufferCreateBuffer(buffer.get(), encoder);
    if (out == nullptr) {
        if (encoder != nullptr)
            xmlCharEncCloseFunc(encoder);
        throw std::bad_alloc();
    }

    // The serializer decides by the document's encoding whether non-ASCII text is written as
    // it is or as character references; it must match the bytes written.
    struct EncodingOverride {
        xmlDoc* doc;
        const xmlChar* saved;
        ~EncodingOverride() { doc->encoding = saved; }
    } encodingOverride{Doc.get(), Doc->encoding};
    Doc->encoding = toXml(encodingName);

    bool first = true;
    if (Declaration) {
        QByteArray declaration = "<?xml version=\"";
        declaration +=
            Doc->version != nullptr ? reinterpret_cast<const char*>(Doc->version) : "1.0";
        declaration += "\" encoding=\"" + encodingName + '"';
        if (Doc->standalone == 1)
            declaration += " standalone=\"yes\"";
        else if (Doc->standalone == 0)
            declaration += " standalone=\"no\"";
        declaration += "?>";
        xmlOutputBufferWriteString(out, declaration.constData());
        first = false;
    }
    // Top-level nodes (declaration, document type, comments, the root) each start a line;
    // nothing follows the last one.
    for (xmlNode* node = Doc->children; node != nullptr; node = node->next) {
        if (!first)
            xmlOutputBufferWriteString(out, LineBreak);
        xmlNodeDumpOutput(out, Doc.get(), node, 0, 0, encodingName.constData());
        first = false;
    }
    const int error = out->error;
    if (xmlOutputBufferClose(out) < 0 || error != 0)
        raise(ShownText::own(
            QT_TRANSLATE_NOOP("StatusText", "The settings could not be converted to %1"),
            {QString::fromLatin1(encodingName)}));

    return byteOrderMark + QByteArray(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                                      xmlBufferLength(buffer.get()));
}

xmlNode* TXMLDocument::Data::section(const QByteArray& name) const {
    xmlNode* rootElement = root();
    if (rootElement == nullptr)
        return nullptr;
    for (xmlNode* child = rootElement->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && qualifiedName(child->name, child->ns) == name)
            return child;
    }
    return nullptr;
}

xmlAttr* TXMLDocument::Data::attribute(xmlNode* section, const QByteArray& name) {
    for (xmlAttr* attr = section->properties; attr != nullptr; attr = attr->next) {
        if (qualifiedName(attr->name, attr->ns) == name)
            return attr;
    }
    return nullptr;
}

std::optional<QString> TXMLDocument::Attribute(const QString& Section, const QString& Key) const {
    xmlNode* section = FData->section(Section.toUtf8());
    if (section == nullptr)
        return std::nullopt;
    xmlAttr* attr = Data::attribute(section, Key.toUtf8());
    if (attr == nullptr)
        return std::nullopt;
    // Entity declarations are refused on load, so this expands character data only.
    const XmlCharPtr text(xmlNodeListGetString(FData->Doc.get(), attr->children, 1));
    return text ? fromXml(text.get()) : QString();
}

void TXMLDocument::SetAttribute(const QString& Section, const QString& Key, const QString& Value) {
    // A file that cannot be read back would cost every setting in it; refuse instead.
    requireXmlName(Section);
    requireXmlName(Key);
    if (!holdsOnlyXmlChars(Value))
        raise(ShownText::own(QT_TRANSLATE_NOOP("StatusText",
                                               "The value of %1 in %2 holds a character that a "
                                               "settings file cannot store"),
                             {Key, Section}));

    const QByteArray sectionName = Section.toUtf8();
    const QByteArray keyName = Key.toUtf8();
    const QByteArray value = Value.toUtf8();
    xmlNode* section = FData->section(sectionName);
    if (section == nullptr) {
        XmlNodePtr element(xmlNewDocNode(FData->Doc.get(), nullptr, toXml(sectionName), nullptr));
        if (!element)
            throw std::bad_alloc();
        xmlNode* root = FData->root();
        if (root->children == nullptr)
            appendWhitespace(root, LineBreak);
        appendWhitespace(root, IndentUnit);
        section = element.release();
        appendChild(root, section);
        appendWhitespace(root, LineBreak);
    }
    xmlAttr* attr = Data::attribute(section, keyName);
    // Both calls store the value as plain text: no entity references are interpreted.
    if (attr != nullptr)
        attr = xmlSetNsProp(section, attr->ns, attr->name, toXml(value));
    else
        attr = xmlNewProp(section, toXml(keyName), toXml(value));
    if (attr == nullptr)
        throw std::bad_alloc();
}

bool TXMLDocument::RemoveSection(const QString& Section) {
    const QByteArray name = Section.toUtf8();
    bool removed = false;
    while (xmlNode* section = FData->section(name)) {
        // The indent before it and the line break after it, where the store wrote them; text of
        // anything else stays.
        for (xmlNode* space : {section->prev, section->next}) {
            if (space != nullptr && isBlankText(space)) {
                xmlUnlinkNode(space);
                xmlFreeNode(space);
            }
        }
        xmlUnlinkNode(section);
        xmlFreeNode(section);
        removed = true;
    }
    // Only the first line break left: the root as the store found it, empty.
    xmlNode* root = FData->root();
    if (removed && root != nullptr && root->children != nullptr && root->children == root->last &&
        isBlankText(root->children)) {
        xmlNode* space = root->children;
        xmlUnlinkNode(space);
        xmlFreeNode(space);
    }
    return removed;
}

bool TXMLDocument::RemoveAttribute(const QString& Section, const QString& Key) {
    xmlNode* section = FData->section(Section.toUtf8());
    xmlAttr* attr = section != nullptr ? Data::attribute(section, Key.toUtf8()) : nullptr;
    if (attr == nullptr)
        return false;
    xmlRemoveProp(attr);
    return true;
}

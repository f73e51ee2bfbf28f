// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/XmlEncodings.h"

#include <libxml/encoding.h>

#include <array>
#include <mutex>

#include <windows.h>

namespace {

// One single-byte code page: its 256 characters and the way back, built once from the
// system's own conversion.
struct CodePageTable {
    std::array<char16_t, 256> toUnicode{};
    std::array<unsigned char, 0x10000> fromUnicode{};
    std::array<bool, 0x10000> mapped{};

    explicit CodePageTable(UINT codePage) {
        for (int b = 0; b < 256; ++b) {
            const char byte = static_cast<char>(b);
            wchar_t wide = 0;
            if (::MultiByteToWideChar(codePage, 0, &byte, 1, &wide, 1) != 1)
                wide = b < 0x80 ? wchar_t(b) : wchar_t(0xFFFD);
            toUnicode[b] = char16_t(wide);
        }
        // Walk backwards so that a character two bytes share maps to the lower byte.
        for (int b = 255; b >= 0; --b) {
            if (toUnicode[b] == 0xFFFD && b >= 0x80)
                continue;
            fromUnicode[toUnicode[b]] = static_cast<unsigned char>(b);
            mapped[toUnicode[b]] = true;
        }
    }
};

template <UINT CodePage> const CodePageTable& table() {
    static const CodePageTable instance(CodePage);
    return instance;
}

// Bytes of the code page to UTF-8. Returns the bytes written, as libxml2 expects.
template <UINT CodePage>
int toUtf8(unsigned char* out, int* outLength, const unsigned char* in, int* inLength) {
    const CodePageTable& t = table<CodePage>();
    int read = 0;
    int written = 0;
    while (read < *inLength) {
        const char16_t c = t.toUnicode[in[read]];
        const int need = c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (written + need > *outLength)
            break;
        if (need == 1) {
            out[written++] = static_cast<unsigned char>(c);
        } else if (need == 2) {
            out[written++] = static_cast<unsigned char>(0xC0 | (c >> 6));
            out[written++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            out[written++] = static_cast<unsigned char>(0xE0 | (c >> 12));
            out[written++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            out[written++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
        ++read;
    }
    *inLength = read;
    *outLength = written;
    return written;
}

// UTF-8 to the code page. A character the code page lacks stops the conversion with -2 at that
// character, and libxml2 writes it as a character reference instead: nothing is lost.
template <UINT CodePage>
int fromUtf8(unsigned char* out, int* outLength, const unsigned char* in, int* inLength) {
    const CodePageTable& t = table<CodePage>();
    int read = 0;
    int written = 0;
    int result = 0;
    while (read < *inLength && written < *outLength) {
        const unsigned char lead = in[read];
        int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0) {
            result = -2; // not UTF-8: libxml2 never hands us such bytes
            break;
        }
        if (read + length > *inLength)
            break; // the rest of this character comes with the next call
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i)
            code = (code << 6) | (in[read + i] & 0x3F);
        if (code > 0xFFFF || !t.mapped[code]) {
            result = -2;
            break;
        }
        out[written++] = t.fromUnicode[code];
        read += length;
    }
    *inLength = read;
    *outLength = written;
    return result == 0 ? written : result;
}

template <UINT CodePage> void add(const char* name, std::initializer_list<const char*> aliases) {
    xmlNewCharEncodingHandler(name, toUtf8<CodePage>, fromUtf8<CodePage>);
    for (const char* alias : aliases)
        xmlAddEncodingAlias(name, alias);
}

void registerAll() {
    add<874>("WINDOWS-874", {"CP874"});
    add<1250>("WINDOWS-1250", {"CP1250", "X-CP1250"});
    add<1251>("WINDOWS-1251", {"CP1251", "X-CP1251"});
    add<1252>("WINDOWS-1252", {"CP1252", "X-CP1252"});
    add<1253>("WINDOWS-1253", {"CP1253", "X-CP1253"});
    add<1254>("WINDOWS-1254", {"CP1254", "X-CP1254"});
    add<1255>("WINDOWS-1255", {"CP1255", "X-CP1255"});
    add<1256>("WINDOWS-1256", {"CP1256", "X-CP1256"});
    add<1257>("WINDOWS-1257", {"CP1257", "X-CP1257"});
    add<1258>("WINDOWS-1258", {"CP1258", "X-CP1258"});
    add<437>("IBM437", {"CP437"});
    add<850>("IBM850", {"CP850"});
    add<852>("IBM852", {"CP852"});
    add<866>("IBM866", {"CP866"});
    add<20866>("KOI8-R", {});
    add<21866>("KOI8-U", {});
    add<10000>("MACINTOSH", {"MAC", "X-MAC-ROMAN"});
}

} // namespace

void registerXmlEncodings() {
    static std::once_flag once;
    std::call_once(once, registerAll);
}

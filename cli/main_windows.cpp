// zelta7-calc on Windows: wires the process to the command line's entry. The arguments arrive in UTF-16 and
// go on in UTF-8; the separators are the user's regional settings and the language the user's display
// language, read here and nowhere else. A console shows bytes in its own code page (437 or 866, seldom
// UTF-8), which would garble every Cyrillic text, so a console is written in UTF-16; a file or a pipe gets
// the program's UTF-8 bytes unchanged, as on any other system.

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc.h"

namespace {

std::string Utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// A byte that is no UTF-8 becomes U+FFFD.
std::wstring Utf16(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const int length = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), length, nullptr, 0);
    std::wstring utf16(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), length, utf16.data(), size);
    return utf16;
}

// The arguments without the program's name, split as the C runtime splits them, in UTF-8 whatever the
// system's ANSI code page: a row such as 500:ЛИВ arrives whole.
std::vector<std::string> Arguments() {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 1; arguments != nullptr && i < count; ++i) {
        utf8.push_back(Utf8(arguments[i]));
    }
    LocalFree(arguments);
    return utf8;
}

// A separator of the user's regional settings; empty when it cannot be read.
std::string LocaleSetting(LCTYPE setting) {
    wchar_t value[16] = {};  // the settings hold at most three characters and the terminating null
    const int length =
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, setting, value, static_cast<int>(std::size(value)));
    return length > 1 ? Utf8(std::wstring_view(value, static_cast<std::size_t>(length - 1))) : std::string();
}

zelta::cli::Language UserLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_RUSSIAN ? zelta::cli::Language::kRussian
                                                                     : zelta::cli::Language::kEnglish;
}

// Standard output or error, written on each flush: through WriteConsoleW in UTF-16 when it is a console,
// through WriteFile byte for byte otherwise. The program flushes whole texts only, so no flush cuts a
// character in two.
class StandardStream : public std::streambuf {
public:
    explicit StandardStream(DWORD which) : handle_(GetStdHandle(which)) {
        DWORD mode = 0;
        console_ = GetConsoleMode(handle_, &mode) != 0;
    }

    bool IsConsole() const { return console_; }

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            pending_ += traits_type::to_char_type(c);
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        return count;
    }

    int sync() override {
        const bool written = console_ ? WriteConsole(Utf16(pending_)) : WriteBytes(pending_);
        pending_.clear();
        return written ? 0 : -1;
    }

private:
    bool WriteConsole(std::wstring_view text) const {
        while (!text.empty()) {
            DWORD written = 0;
            if (!WriteConsoleW(handle_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
                written == 0) {
                return false;
            }
            text.remove_prefix(written);
        }
        return true;
    }

    bool WriteBytes(std::string_view bytes) const {
        while (!bytes.empty()) {
            DWORD written = 0;
            if (!WriteFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
                written == 0) {
                return false;
            }
            bytes.remove_prefix(written);
        }
        return true;
    }

    HANDLE handle_;
    bool console_ = false;
    std::string pending_;
};

}  // namespace

int main() {
    // Standard input in binary mode: a file piped in reaches the rows reader as it does when named, its CRLF
    // and any Ctrl+Z byte (which ends text-mode input) among its bytes. The output goes through the handles
    // and is never translated.
    _setmode(_fileno(stdin), _O_BINARY);
    const zelta::NumberSeparators separators =
        zelta::SeparatorsFrom(LocaleSetting(LOCALE_SDECIMAL), LocaleSetting(LOCALE_STHOUSAND));
    StandardStream output(STD_OUTPUT_HANDLE);
    StandardStream error(STD_ERROR_HANDLE);
    std::ostream out(&output);
    std::ostream err(&error);
    // Long work shows its progress only to a person watching the console, not into a file or a pipe.
    const zelta::cli::ProgressShown progress{.errIsTerminal = error.IsConsole()};
    return zelta::cli::Run(Arguments(), separators, UserLanguage(), std::cin, out, err, progress);
}

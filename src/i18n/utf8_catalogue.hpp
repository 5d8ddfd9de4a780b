// The catalogue's texts in UTF-8 for the length of a scope, whatever characters the user's
// locale takes: a PDF page or an iCalendar file is UTF-8 by its format and shows every accent,
// where the terminal's messages may have to do without them.
#pragma once

#include <libintl.h>

#include <string>

#include "i18n/translate.hpp"

namespace quelvandor {

class CatalogueInUtf8 {
public:
    CatalogueInUtf8() {
        // The codeset in force: null when none was ever bound (the locale's own).
        if (const char* bound = ::bind_textdomain_codeset(text_domain, nullptr)) {
            before_ = bound;
        }
        ::bind_textdomain_codeset(text_domain, "UTF-8");
    }
    ~CatalogueInUtf8() {
        if (!before_.empty()) ::bind_textdomain_codeset(text_domain, before_.c_str());
    }
    CatalogueInUtf8(const CatalogueInUtf8&) = delete;
    CatalogueInUtf8& operator=(const CatalogueInUtf8&) = delete;

private:
    std::string before_;
};

}  // namespace quelvandor

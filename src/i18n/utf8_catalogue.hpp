// The catalogue's texts in UTF-8 for the length of a scope, whatever characters the user's
// locale takes: a PDF page or an iCalendar file is UTF-8 by its format and shows every accent,
// where the terminal's messages may have to do without them.
#pragma once

#include "i18n/translate.hpp"

namespace quelvandor {

class CatalogueInUtf8 {
public:
    CatalogueInUtf8() : before_(catalogue_texts_in_ascii()) { give_catalogue_texts_in_ascii(false); }
    ~CatalogueInUtf8() { give_catalogue_texts_in_ascii(before_); }
    CatalogueInUtf8(const CatalogueInUtf8&) = delete;
    CatalogueInUtf8& operator=(const CatalogueInUtf8&) = delete;

private:
    bool before_;
};

}  // namespace quelvandor

// The Spanish catalogue the build compiled, taken up for the length of a test.
#pragma once

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "i18n/translate.hpp"

#ifndef QUELVANDOR_BUILD_LOCALE_DIR
#error "the tests read the catalogues of the build: QUELVANDOR_BUILD_LOCALE_DIR names their folder"
#endif

namespace quelvandor::testing {

class SpanishMessages {
public:
    SpanishMessages() {
        if (const char* language = std::getenv("LANGUAGE")) language_ = language;
        // LANGUAGE would choose before the locale does.
        unsetenv("LANGUAGE");
        bindtextdomain(text_domain, QUELVANDOR_BUILD_LOCALE_DIR);
        bind_textdomain_codeset(text_domain, "UTF-8");
        if (std::setlocale(LC_MESSAGES, "es_MX.UTF-8") == nullptr) {
            throw std::runtime_error("the locale es_MX.UTF-8 is not installed (locales-all)");
        }
    }
    ~SpanishMessages() {
        std::setlocale(LC_MESSAGES, "C");
        if (language_) setenv("LANGUAGE", language_->c_str(), 1);
    }
    SpanishMessages(const SpanishMessages&) = delete;
    SpanishMessages& operator=(const SpanishMessages&) = delete;

private:
    std::optional<std::string> language_;
};

}  // namespace quelvandor::testing

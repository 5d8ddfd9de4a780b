// The other ways a name may be typed: the Spanish meanings of the signs, the spellings of the
// Nahuatl names taught beside the program's own, and the key that folds a typed name and every
// table's names alike, so that spellings differing only in the ways Nahuatl is written agree.
#pragma once

#include <string>
#include <string_view>

#include "calendar/ascii_text.hpp"
#include "calendar/name_tables.hpp"

namespace quelvandor {

struct NameSpellings {
    // The catalogue's Spanish for each English meaning, here as well so that the command line
    // takes both languages whatever the locale.
    static constexpr NameTable<DaySign> sign_meanings_spanish{
        "lagarto",     // 1
        "viento",      // 2
        "casa",        // 3
        "lagartija",   // 4
        "serpiente",   // 5
        "muerte",      // 6
        "venado",      // 7
        "conejo",      // 8
        "agua",        // 9
        "perro",       // 10
        "mono",        // 11
        "hierba",      // 12
        "caña",        // 13
        "jaguar",      // 14
        "águila",      // 15
        "zopilote",    // 16
        "movimiento",  // 17
        "pedernal",    // 18
        "lluvia",      // 19
        "flor",        // 20
    };

    // Spellings the folding of `name_key` does not reach, each row's separated by commas.
    static constexpr NameTable<DaySign> sign_names{
        "", "", "", "", "", "", "", "", "", "",
        "ozomatli",       // 11
        "", "", "", "",
        "cozcacuauhtli",  // 16
        "", "", "", "",
    };

    static constexpr NameTable<DayNumber> number_names{
        "",
        "",
        "ei",                          // 3
        "",
        "",
        "chicoace",                    // 6
        "",
        "",
        "chiucnahui,chiconahui",       // 9
        "",
        "matlactli once",              // 11
        "matlactli omome",             // 12
        "matlactli omei",              // 13
    };

    static constexpr NameTable<SolarMonth> solar_month_names{
        "Atlcahualo,Cuahuitlehua",  // 1
        "",
        "Tozoztontli",              // 3
        "Uei Tozoztli",             // 4
        "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    };
};

// The UTF-8 letters with accents or a tilde that Spanish writes, as their plain letters.
constexpr char unaccented(char lead, char next) noexcept {
    if (lead != '\xC3') return 0;
    switch (next) {
        case '\xA1': case '\x81': return 'a';  // á Á
        case '\xA9': case '\x89': return 'e';  // é É
        case '\xAD': case '\x8D': return 'i';  // í Í
        case '\xB3': case '\x93': return 'o';  // ó Ó
        case '\xBA': case '\x9A': case '\xBC': case '\x9C': return 'u';  // ú Ú ü Ü
        case '\xB1': case '\x91': return 'n';  // ñ Ñ
        default: return 0;
    }
}

// Lower case, without accents, blanks, hyphens and underscores: "Uei Tocoztli", "uei-tocoztli"
// and "caña", "Cana" agree. ASCII letters only otherwise, as a locale's own folding differs (in
// Turkish, I is the small dotless letter).
inline std::string folded_letters(std::string_view text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '-' || c == '_') continue;
        if (i + 1 < text.size()) {
            if (const char plain = unaccented(c, text[i + 1])) {
                folded += plain;
                ++i;
                continue;
            }
        }
        folded += ascii_lower(c);
    }
    return folded;
}

// The folded letters with the differences of Nahuatl's spellings taken out: qu as cu, y as i,
// no h but in ch (hu/u, uh/u and the glottal stop), tzl and ztl as zl (-tzli, -ztli, -zli) and
// ll as l. Both the typed text and the tables' names are keyed so.
inline std::string name_key(std::string_view text) {
    const std::string letters = folded_letters(text);
    std::string key;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char c = letters[i];
        const char next = i + 1 < letters.size() ? letters[i + 1] : '\0';
        const char after = i + 2 < letters.size() ? letters[i + 2] : '\0';
        if (c == 'q' && next == 'u') {
            key += 'c';
        } else if (c == 'y') {
            key += 'i';
        } else if (c == 'h' && (key.empty() || key.back() != 'c')) {
            continue;
        } else if ((c == 't' && next == 'z' && after == 'l') || (c == 'z' && next == 't' && after == 'l')) {
            key += 'z';
            ++i;
        } else if (c == 'l' && !key.empty() && key.back() == 'l') {
            continue;
        } else {
            key += c;
        }
    }
    return key;
}

// Calls `take` with each of a row's other spellings, as the comma-separated text holds them.
template <typename Take>
constexpr void for_each_spelling(std::string_view spellings, Take take) {
    while (!spellings.empty()) {
        const std::size_t comma = spellings.find(',');
        take(spellings.substr(0, comma));
        if (comma == std::string_view::npos) break;
        spellings.remove_prefix(comma + 1);
    }
}

}  // namespace quelvandor

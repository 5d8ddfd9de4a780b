// N_() marks a text for the message catalogue where it is data (a name table), to be looked up
// where it is shown: a mark for xgettext alone, so the pure layers that hold such data need
// nothing of the catalogue's library.
#pragma once

#define N_(english) english
// NC_() marks one with a context, as C_() looks it up: the table holds the key, the context and
// the text joined by the catalogue's separator, and the English text is what follows it.
#define NC_(context, english) context "\004" english

// N_() marks a text for the message catalogue where it is data (a name table), to be looked up
// where it is shown: a mark for xgettext alone, so the pure layers that hold such data need
// nothing of the catalogue's library.
#pragma once

#define N_(english) english

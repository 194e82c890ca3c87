// StbTruetype.cpp — the one translation unit that compiles the stb_truetype implementation.
// It builds warning-free as a system header; Font.cpp includes the declarations only.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

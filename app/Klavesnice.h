// Where each key lies on the keyboard picture, read from "../layout.key".
#pragma once

#include <cstdint>

struct Klavesa {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// The entries of the table that the three markers take for the next character
// to type: its own key, the accent key and Shift; -1 hides that marker.
struct ZnackyZnaku {
    int Znak;
    int Akcent;
    int Shift;
};
// The next character is the one behind the typed text, both compared without
// carriage returns; the end of the assignment gives entry 0.
ZnackyZnaku ZnackyDalsihoZnaku(const char* napsano, const char* zadani);
// The entries for the next character c itself (0 at the end of the assignment).
ZnackyZnaku ZnackyProZnak(unsigned char c);

class CKlavesnice {
public:
    CKlavesnice(); // reads the file; its errors are reported, the table stays as read
    bool Nacti();

    Klavesa Klavesy[256]; // indexed by the Windows-1250 code of a character
};

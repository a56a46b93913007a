// Where each key lies on the keyboard picture, read from "../layout.key".
#pragma once

#include <cstdint>

struct Klavesa {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class CKlavesnice {
public:
    CKlavesnice(); // reads the file; its errors are reported, the table stays as read
    bool Nacti();

    Klavesa Klavesy[256]; // indexed by the Windows-1250 code of a character
};

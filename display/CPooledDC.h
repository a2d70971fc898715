#pragma once

#include "CPlainDC.h"

#include <memory>

class CBitmapObject;

// A memory context taken from the program's pool of spare ones and given back
// (at the tail) when it goes. The pool grows to the largest number in use at
// one time and keeps them to the end of the program. A context comes back as
// its last user left it (colours, modes, selections): each user sets what it
// relies on, and selects the initial bitmap back (RestoreBitmap) before the
// bitmap it selected goes. Only the user-interface thread uses the pool.
class CPooledDC : public CPlainDC {
public:
    CPooledDC();
    ~CPooledDC();

    void RestoreBitmap();

    // Spare contexts waiting in the pool.
    static int CountSpare();

private:
    std::unique_ptr<CDrawContext> m_owned;
    CBitmapObject* m_initialBitmap;
};

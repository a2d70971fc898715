#pragma once

#include "Colour.h"

// The inner loop of every colour-keyed blit: copies count pixels from source
// to dest, leaving dest as it is wherever the source pixel's 24 colour bits
// equal the key's.
using KeyedRowCopier = void (*)(Pixel* dest, const Pixel* source, int count, Pixel key);

// The fastest form this processor runs; every form gives the same pixels.
KeyedRowCopier GetKeyedRowCopier();

// Any processor: four pixels at a time where the build allows it.
void CopyKeyedRowPortable(Pixel* dest, const Pixel* source, int count, Pixel key);
// Sixteen pixels at a time through masked stores, so dest is never read;
// only where CanCopyKeyedRowMasked answers true.
void CopyKeyedRowMasked(Pixel* dest, const Pixel* source, int count, Pixel key);
bool CanCopyKeyedRowMasked();

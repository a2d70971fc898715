#pragma once

#include "Colour.h"

// The inner loop of every colour-keyed blit: copies count pixels from source
// to dest, leaving dest as it is wherever the source pixel's 24 colour bits
// equal the key's.
void CopyKeyedRow(Pixel* dest, const Pixel* source, int count, Pixel key);

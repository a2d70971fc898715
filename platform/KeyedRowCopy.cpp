#include "KeyedRowCopy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void CopyKeyedRow(Pixel* dest, const Pixel* source, int count, Pixel key)
{
    const Pixel keyBits = key & kPixelColourBits;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time; the destination is read only for a group
    // holding both kinds of pixel.
    const __m128i keys = _mm_set1_epi32(static_cast<int>(keyBits));
    const __m128i colourBits = _mm_set1_epi32(static_cast<int>(kPixelColourBits));
    for (; i + 4 <= count; i += 4) {
        const __m128i from = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + i));
        const __m128i isKey = _mm_cmpeq_epi32(_mm_and_si128(from, colourBits), keys);
        const int keyLanes = _mm_movemask_ps(_mm_castsi128_ps(isKey));
        if (keyLanes == 0xF)
            continue;
        __m128i kept = from;
        if (keyLanes != 0) {
            const __m128i onto = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
            kept = _mm_or_si128(_mm_and_si128(isKey, onto), _mm_andnot_si128(isKey, from));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i), kept);
    }
#endif
    for (; i < count; ++i) {
        if ((source[i] & kPixelColourBits) != keyBits)
            dest[i] = source[i];
    }
}

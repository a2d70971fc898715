#include "KeyedRowCopy.h"

#if defined(__x86_64__)
#include <immintrin.h>
#define BRACKENRIDGE_MASKED_STORES 1
#endif

void CopyKeyedRowPortable(Pixel* dest, const Pixel* source, int count, Pixel key)
{
    const Pixel keyBits = key & kPixelColourBits;
    int i = 0;
#if defined(__SSE2__)
    // The destination is read only for a group holding both kinds of pixel.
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

#if defined(BRACKENRIDGE_MASKED_STORES)
__attribute__((target("avx512f"))) void CopyKeyedRowMasked(Pixel* dest, const Pixel* source, int count, Pixel key)
{
    const __m512i keys = _mm512_set1_epi32(static_cast<int>(key & kPixelColourBits));
    const __m512i colourBits = _mm512_set1_epi32(static_cast<int>(kPixelColourBits));
    for (int i = 0; i < count; i += 16) {
        // Lanes past the row's end are neither read nor written.
        const int left = count - i;
        const auto inRow = static_cast<__mmask16>(left >= 16 ? 0xFFFF : (1u << left) - 1);
        const __m512i from = _mm512_maskz_loadu_epi32(inRow, source + i);
        const __mmask16 shown = _mm512_mask_cmpneq_epi32_mask(inRow, _mm512_and_si512(from, colourBits), keys);
        _mm512_mask_storeu_epi32(dest + i, shown, from);
    }
}

bool CanCopyKeyedRowMasked()
{
    return __builtin_cpu_supports("avx512f");
}
#else
void CopyKeyedRowMasked(Pixel* dest, const Pixel* source, int count, Pixel key)
{
    CopyKeyedRowPortable(dest, source, count, key);
}

bool CanCopyKeyedRowMasked()
{
    return false;
}
#endif

KeyedRowCopier GetKeyedRowCopier()
{
    static const KeyedRowCopier copier = CanCopyKeyedRowMasked() ? CopyKeyedRowMasked : CopyKeyedRowPortable;
    return copier;
}

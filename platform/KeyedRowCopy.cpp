#include "KeyedRowCopy.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define KEYED_ROW_COPY_AVX2 1
#endif

namespace {
void CopyKeyedPixels(Pixel* dest, const Pixel* source, int count, Pixel keyBits)
{
    for (int i = 0; i < count; ++i) {
        if ((source[i] & kPixelColourBits) != keyBits)
            dest[i] = source[i];
    }
}

#if defined(KEYED_ROW_COPY_AVX2)
// Eight pixels at a time: the pixels that are not the key are stored
// through a mask, so the destination is never read. The last group of a
// row is masked to the pixels left.
__attribute__((target("avx2"))) void CopyKeyedRowAvx2(Pixel* dest, const Pixel* source, int count, Pixel keyBits)
{
    const __m256i keys = _mm256_set1_epi32(static_cast<int>(keyBits));
    const __m256i colourBits = _mm256_set1_epi32(static_cast<int>(kPixelColourBits));
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    for (int i = 0; i < count; i += 8) {
        const __m256i inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(count - i), lanes);
        const __m256i from = _mm256_maskload_epi32(reinterpret_cast<const int*>(source + i), inRow);
        const __m256i isKey = _mm256_cmpeq_epi32(_mm256_and_si256(from, colourBits), keys);
        _mm256_maskstore_epi32(reinterpret_cast<int*>(dest + i), _mm256_andnot_si256(isKey, inRow), from);
    }
}

bool HasAvx2()
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}
const bool g_hasAvx2 = HasAvx2();
#endif
}

void CopyKeyedRow(Pixel* dest, const Pixel* source, int count, Pixel key)
{
    const Pixel keyBits = key & kPixelColourBits;
#if defined(KEYED_ROW_COPY_AVX2)
    if (g_hasAvx2) {
        CopyKeyedRowAvx2(dest, source, count, keyBits);
        return;
    }
#endif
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
    CopyKeyedPixels(dest + i, source + i, count - i, keyBits);
}

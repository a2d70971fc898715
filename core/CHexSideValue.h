#pragma once

// A per-hex value that belongs to a side (supply sources, SAM cover).
class CHexSideValue {
public:
    bool operator==(const CHexSideValue&) const = default;

    int m_side = -1; // -1 for none
    int m_value = 0;
};

#pragma once

// The price of one step of a search: the movement points to go from a hex to
// its neighbour, 0 when the step is impossible. A search owns nothing of it;
// the caller prepares what the price depends on (the moving unit, what its
// side knows) before the search and restores it after.
class CPathStepCosts {
public:
    virtual ~CPathStepCosts() = default;
    virtual int GetStepCost(int x, int y, int nx, int ny) = 0;
};

#pragma once

#include "CStr.h"

// The reason the last command worker refused, for the command wrappers and
// the computer opponent. It always points to a text constant of the program,
// so it is never freed.
extern const char* g_lastRuleMessage;

// The refusal of the last fire check made with reporting on; composed, so
// held as a text of its own. Checks without reporting leave it as it is.
extern CStr g_fireCheckMessage;

// Keeps the reason and answers false (a refusal).
inline bool RefuseRule(const char* reason)
{
    g_lastRuleMessage = reason;
    return false;
}

// Keeps the reason and answers 0 (a refused move).
inline int RefuseMove(const char* reason)
{
    g_lastRuleMessage = reason;
    return 0;
}

// A wrapper's result: "" on success, else the last reason.
inline CStr RuleResult(bool done)
{
    return done ? CStr("") : CStr(g_lastRuleMessage);
}

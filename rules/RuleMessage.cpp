/*
 * Defines the two refusal texts shared across the program.
 */
#include "RuleMessage.h"

const char* g_lastRuleMessage = "";

CStr g_fireCheckMessage;

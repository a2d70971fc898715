#include "RuleMessage.h"

const char* g_lastRuleMessage = "";

#include "CGameContact.h"

CGameContact::~CGameContact() = default;

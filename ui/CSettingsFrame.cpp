#include "CSettingsFrame.h"

CSettingsFrame::CSettingsFrame() = default;

CSettingsFrame::~CSettingsFrame() = default;

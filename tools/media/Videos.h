#pragma once

#include <QString>

class MediaOutput;

// The introduction and the nuclear ending, drawn over the art tool's cover
// and stalemate pictures (which must be in the run folder already), and one
// contact sheet of their frames. False when a picture is missing.
bool WriteVideos(MediaOutput& out, const QString& contactSheetFolder);

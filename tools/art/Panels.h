#pragma once

class ArtOutput;

// The hex information window's pictures under "Info/", the phase pictures,
// the full-screen pictures and the frame's small bitmaps under "Resources/".
void WriteInfoPictures(ArtOutput& out);
void WriteWorkingFolderPictures(ArtOutput& out);
void WriteResourceBitmaps(ArtOutput& out);

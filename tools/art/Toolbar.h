#pragma once

class ArtOutput;

// The frame's three toolbar image strips and the editor's under
// "Resources/", one 20 x 20 button picture per command of each button
// table.
void WriteToolbarBitmaps(ArtOutput& out);

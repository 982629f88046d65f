/*
 * Applies the global letter spacing to a text mesh, leaving inactive components and empty meshes
 * untouched.
 */
#include "ui/text/senmor/TextSpacing.h"

#include "engine/ui/mesh/VertexHelper.h"
#include "ui/text/TextSpacing.h"

namespace senmor {

void TextSpacing::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    ::TextSpacing::Space(vh, _textSpacing);
}

}  // namespace senmor

// Matrix4x4 and the transform matrices: points, directions, products and
// inverses agree with the transform's own placement.
#include "engine/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

TEST(MatrixTest, TrsMovesPointsAndDirectionsAndInvertsBack) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // A quarter turn about y takes +x to -z; scale 2, then the translation.
    EXPECT_TRUE(Vector3::Approximately(m.MultiplyPoint({1, 0, 0}), {1, 2, 1}));
    // The bottom row of a TRS matrix is 0, 0, 0, 1, so leaving out the perspective divide changes
    // nothing.
    EXPECT_TRUE(Vector3::Approximately(m.MultiplyPoint3x4({1, 0, 0}), {1, 2, 1}));
    // The same turn and scale as for the point, but without adding (1, 2, 3).
    EXPECT_TRUE(Vector3::Approximately(m.MultiplyVector({1, 0, 0}), {0, 0, -2}));
    EXPECT_TRUE(Matrix4x4::Approximately(m * m.inverse(), Matrix4x4::identity()));
    EXPECT_TRUE(Matrix4x4::Approximately(m.inverse() * m, Matrix4x4::identity()));
    // The determinant is the product of the scales, 2 * 2 * 2, as a rotation contributes 1.
    EXPECT_NEAR(m.determinant(), 8.0f, 1e-4f);
    EXPECT_EQ(Matrix4x4::zero().inverse(), Matrix4x4::zero());  // cannot be inverted
    EXPECT_EQ(m.transpose().transpose(), m);
    // Indexed by row, then column: column 3 holds the translation, and this is its x.
    EXPECT_FLOAT_EQ(m(0, 3), 1.0f);
    EXPECT_EQ(m.GetColumn(3), engine::Vector4(1, 2, 3, 1));
}

TEST(MatrixTest, TransformMatricesFollowTheParentChain) {
    auto parent = engine::SceneObject::Create("parent");
    auto child = engine::SceneObject::Create("child", parent->transform());
    parent->transform()->SetLocalPosition({0, 1, 0});
    parent->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalPosition({1, 0, 0});
    // Uneven on purpose for y: the vector (0, 1, 0) becomes (0, 3, 0) here, (0, 6, 0) by the
    // parent's scale, and the parent's quarter turn about z takes it to (-6, 0, 0).
    child->transform()->SetLocalScale({1, 3, 1});
    engine::Transform* t = child->transform();
    const Vector3 local(0.5f, 0.25f, -1.0f);
    EXPECT_TRUE(Vector3::Approximately(t->localToWorldMatrix().MultiplyPoint3x4(local), t->TransformPoint(local)));
    // Feeds the world point back in, so the two matrices must undo each other across both levels.
    EXPECT_TRUE(Vector3::Approximately(t->worldToLocalMatrix().MultiplyPoint3x4(t->TransformPoint(local)), local));
    // Vectors take rotation and scale, no translation.
    EXPECT_TRUE(Vector3::Approximately(t->TransformVector({0, 1, 0}), {-6, 0, 0}));
    EXPECT_TRUE(Vector3::Approximately(t->InverseTransformVector({-6, 0, 0}), {0, 1, 0}));
    // Three different components, so a swapped axis or a scale applied to the wrong one would
    // show.
    EXPECT_TRUE(Vector3::Approximately(t->InverseTransformVector(t->TransformVector(local)), local));
}

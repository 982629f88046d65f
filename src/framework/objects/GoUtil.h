#pragma once
// Field binding by child name for GoReference objects.

namespace Ostrel::Framework {

class GoReference;

class GoUtil {
public:
    GoUtil() = delete;

    // For each field of the reference's table whose name starts with its
    // StartWithFlag: the child name is the rest of the field name; the last
    // object of the wrapped object's subtree (itself and every descendant,
    // inactive ones included, in pre-order) with that name is bound. When none
    // is found, the error line "################GoReference ERROR#######:
    // gameobject_name=<object>,child_name=<field>" is logged and the field is
    // set to none. With nothing wrapped every field is reported and set to none.
    static void SetGoReference(GoReference& reference);
};

}  // namespace Ostrel::Framework

#pragma once

/// Lists the fields of a component or of a plain struct that assets may set and tools may inspect; put it
/// in a public section. Any other key in an asset is a load error. engine/assets/Codec.h says which types
/// a field can have.
#define FIELDS(...)                                \
    template <class FieldVisitor>                  \
    void visitFields(FieldVisitor& fieldVisitor) { \
        fieldVisitor(#__VA_ARGS__, __VA_ARGS__);   \
    }

/// The same for a class whose base has fields too.
#define FIELDS_EXTENDING(Base, ...)                \
    template <class FieldVisitor>                  \
    void visitFields(FieldVisitor& fieldVisitor) { \
        Base::visitFields(fieldVisitor);           \
        fieldVisitor(#__VA_ARGS__, __VA_ARGS__);   \
    }

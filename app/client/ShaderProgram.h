/*
 * Holds one GL program handle, and the setters look a uniform up by name on each call. glUniform
 * writes to the program in use, so Use() has to come before Set().
 */
#pragma once
// A linked GLSL program. Compile or link errors throw std::runtime_error with
// the driver's log.
#include "Gl.h"

#include <string>

#include "platform/core/Math.h"

namespace tw {

class ShaderProgram {
public:
    ShaderProgram(const char* name, const std::string& vertexSource, const std::string& fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    // A name that is not an active uniform gives location -1, which GL ignores without an error,
    // so a misspelt name goes unnoticed.
    void Set(const char* name, int value) const { glUniform1i(Uniform(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Uniform(name), value); }
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint Compile(GLenum stage, const std::string& source) const;

    std::string name_;
    GLuint program_ = 0;
};

}  // namespace tw

/*
 * Builds a GL program from a vertex and a fragment source and sets its uniforms. The constructor
 * compiles both stages, links them and throws with the driver's log on failure, so a finished
 * object holds a linked program. The setters write to whichever program is in use, so this one
 * must be made current before them.
 */
#include "ShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace tw {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // GL's length counts the closing zero and is 0 when there is no log; one zeroed char at least
    // keeps the returned text a valid empty string.
    std::vector<char> log(static_cast<std::size_t>(length > 1 ? length : 1));
    if (isProgram) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const std::string& vertexSource,
                             const std::string& fragmentSource)
    : name_(name) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion and goes with the program, so both can be
    // released before the link result is known.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        const std::string log = InfoLog(program_, true);
        // The destructor does not run when the constructor throws, so the program is freed here,
        // after its log is read.
        glDeleteProgram(program_);
        throw std::runtime_error("shader '" + name_ + "' failed to link: " + log);
    }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLuint ShaderProgram::Compile(GLenum stage, const std::string& source) const {
    const GLuint shader = glCreateShader(stage);
    // Kept in a local because `text` points into it until glShaderSource has copied the source.
    const std::string targetSource = GlslForTarget(source);
    const char* text = targetSource.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        const std::string log = InfoLog(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("shader '" + name_ + "' failed to compile: " + log);
    }
    return shader;
}

void ShaderProgram::Set(const char* name, Vec2 value) const {
    glUniform2fv(Uniform(name), 1, glm::value_ptr(value));
}

void ShaderProgram::Set(const char* name, Vec3 value) const {
    glUniform3fv(Uniform(name), 1, glm::value_ptr(value));
}

// glm stores matrices column by column as GL expects, hence no transpose.
void ShaderProgram::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(Uniform(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace tw
